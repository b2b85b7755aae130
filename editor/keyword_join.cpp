/*
 * Joins keywordTable into one space-separated text that addKeywords splits.
 */
#include "keyword_join.h"

#include "resources/keyword_tables.h"

std::string joinKeywordTable()
{
    std::string joined;
    for (std::string_view entry : keywordTable) {
        joined += entry;
        joined += ' ';
    }
    return joined;
}
