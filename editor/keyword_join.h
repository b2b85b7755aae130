#pragma once
// The keyword table as one text for the highlighter's addKeywords.
#include <string>

// Every entry of keywordTable in order, each followed by one space.
std::string joinKeywordTable();
