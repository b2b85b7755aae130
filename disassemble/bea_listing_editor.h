#pragma once
// The second disassembler's listing as the editor shows it: the editor grows line by line while
// the window keeps repainting.
#include "disassemble/bea_listing.h"
#include "platform/progress.h"

#include <optional>
#include <string>

class EditorControl;

// Lists off the window's thread (a cancel through `progress` ends a running call of the engine at
// once). Empties the editor before the first line (an empty list leaves it as it was), appends
// the lines as they come and lets the window handle its pending events meanwhile, at most every
// 15 ms. nullopt when the listing ran to its end, else the message for the user; the lines
// listed before a failure stay, as do those before `progress` stopped the listing (nullopt then):
// the caller that makes the listing one undo step gives the editor back its text by undoing it.
std::optional<std::string> beaListingIntoEditor(const ByteList& bytes, BeaListingTexts& texts, EditorControl& editor,
                                                const Progress& progress = {}, const x86::CodeOrigin& origin = {});
