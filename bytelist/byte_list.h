#pragma once
// Machine code as it moves between the engines and the machine-code box, and its two texts:
// the decimal form "{85,139,236}" and the hexadecimal form "55 8B EC". Texts are code page 936
// byte strings; every position and length counts bytes.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

using ByteList = std::vector<std::uint8_t>;

// Called once per item by every loop below, so that a window can handle what is pending while a
// long list is converted. An empty one does nothing.
using PendingEvents = std::function<void()>;

std::string formatDecimalByteList(const ByteList& bytes, const PendingEvents& pending = {});
std::string formatHexByteList(const ByteList& bytes, const PendingEvents& pending = {});
// Each byte as `prefix` and two upper-case hexadecimal digits, `separator` between two bytes: the
// writer of the hexadecimal form and of the copy forms.
std::string formatHexBytes(const ByteList& bytes, std::string_view prefix, std::string_view separator,
                           const PendingEvents& pending = {});

// Readers never reject a text: what does not follow the form reads as fewer or other bytes.
ByteList parseDecimalByteList(std::string_view text, const PendingEvents& pending = {});
ByteList parseHexByteList(std::string_view text, const PendingEvents& pending = {});
// The decimal reading when it gives at least one byte, else the hexadecimal one.
ByteList parseByteListText(std::string_view text, const PendingEvents& pending = {});

// What the two radio buttons leave in the box: the text read in the other form, written in theirs.
std::string convertToHexText(std::string_view decimalText, const PendingEvents& pending = {});
std::string convertToDecimalText(std::string_view hexText, const PendingEvents& pending = {});
