#pragma once
// The disassemble command without its window: the machine-code box's text, read in either form,
// listed by the built-in engine.
#include "bytelist/byte_list.h"
#include "disassemble/builtin_listing.h"
#include "platform/progress.h"

#include <string>
#include <string_view>

// `boxText` is code page 936, as is the listing. `progress` is told the bytes listed.
Listing disassembleBoxText(std::string_view boxText, BuiltinEngine& engine, const PendingEvents& pending = {},
                           const Progress& progress = {});

// What the user is told when the engine did not run, in UTF-8.
std::string listingFailureMessage(const Listing& listing);
