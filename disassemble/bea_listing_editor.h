#pragma once
// The second disassembler's listing as the editor shows it: the editor grows line by line while
// the window keeps repainting.
#include "disassemble/bea_listing.h"
#include "platform/progress.h"

#include <optional>
#include <string>

class EditorControl;

// Empties the editor before the first line (an empty list leaves it as it was), appends every
// line as it comes and lets the window handle its pending events between lines, at most every
// 15 ms. nullopt when the listing ran to its end, else the message for the user; the lines
// listed before a failure stay. When `progress` stops the listing, the editor gets back the text
// it had (and nullopt is returned).
std::optional<std::string> beaListingIntoEditor(const ByteList& bytes, BeaListingTexts& texts, EditorControl& editor,
                                                const Progress& progress = {});
