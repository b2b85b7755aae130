#pragma once
// The second disassembler as the program runs it: BeaEngine.dll in the system folder, written
// there from the image the program holds, run in a sandbox of its own.
#include "disassemble/bea_listing.h"

#include <functional>
#include <optional>
#include <string>

// The listing's texts, kept for the program's whole run; the disassemble command empties them
// before every listing.
BeaListingTexts& beaListingTexts();

// Lists `bytes` into `texts`, handing each line to `onLine` as it is appended. nullopt when the
// listing ran to its end (or `progress` stopped it); otherwise the message for the user, naming
// the file and the reason; the engine is then mapped afresh for the next listing.
std::optional<std::string> runBeaListing(const ByteList& bytes, BeaListingTexts& texts,
                                         const std::function<void(const std::string& line)>& onLine = {},
                                         const Progress& progress = {}, const x86::CodeOrigin& origin = {});

// From any thread: ends the call of the running listing at once, which then fails ("was stopped").
void stopBeaListing();
