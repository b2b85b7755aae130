#pragma once
// The disassemble command without its window: the machine-code box's text, read in any form it
// may hold, and what the user is told when nothing comes of it.
#include "bytelist/byte_list.h"
#include "disassemble/builtin_listing.h"

#include <string>
#include <string_view>

// The bytes to list from the box's text (code page 936). `refusal` is the message for the user
// (UTF-8) when there are none: the text is in no form, or it holds no bytes.
struct BytesToList {
    ByteList bytes;
    std::string refusal;
    bool ok() const { return refusal.empty(); }
};
BytesToList bytesToList(std::string_view boxText, const PendingEvents& pending = {});

// What the user is told when the engine did not run, in UTF-8.
std::string listingFailureMessage(const Listing& listing);
