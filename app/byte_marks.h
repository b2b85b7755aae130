#pragma once
// Where each byte of a byte list text stands in the box, so that the bytes to avoid can be shown
// in red as the user types: the numbers of a list in braces, else the "\x55" and "0x55" items and
// the pairs of hexadecimal digits. Only where these are exactly the bytes the byte list reader
// reads is anything marked: a text in some other form shows no marks rather than wrong ones.
#include "bytelist/bad_bytes.h"

#include <QString>

#include <vector>

struct TextSpan {
    qsizetype start = 0;
    qsizetype length = 0;
};

// The spans of `text` that stand for a byte of `bad`, given the bytes `read` that the reader read
// from the text; none when the text's items are not those bytes.
std::vector<TextSpan> badByteSpans(const QString& text, const ByteList& read, const BadBytes& bad);
