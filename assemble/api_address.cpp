#include "api_address.h"

#include "resources/system_dll_list.h"

std::uint32_t findApiAddress(std::string_view name, SystemLibraries& libraries)
{
    for (std::string_view library : SystemDllList) {
        const std::uint32_t address = libraries.exportAddress(library, name);
        // Only user-space addresses count, so the rewritten statement always reads as a number.
        if (static_cast<std::int32_t>(address) > 0)
            return address;
    }
    return 0;
}
