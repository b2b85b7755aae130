#pragma once
// What the editor's update event does besides colouring: the statement line counter.
#include <QString>

// "汇编语句行数:[Null]" for a document of one line, else the count of lines.
QString lineCountCaption(long lineCount);
