#pragma once
// The address of a system function named in a "call NAME" statement.
#include "platform/system_libraries.h"

#include <cstdint>
#include <string_view>

// The first library of SystemDllList, in its order, that exports `name` (compared with its case)
// at an address below 0x80000000 gives the result; 0 when none does.
std::uint32_t findApiAddress(std::string_view name, SystemLibraries& libraries);
