// Any text read as a hexadecimal byte list: one byte per item separated by single spaces, with
// one pass of pending events each, and the bytes written back read as the same bytes.
#include "bytelist/byte_list.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    size_t passes = 0;
    const ByteList bytes = parseHexByteList(text, [&] { ++passes; });
    if (passes != bytes.size())
        std::abort();
    // as many items as spaces, plus the rest after the last one when it is not empty
    const auto spaces = static_cast<size_t>(std::count(text.begin(), text.end(), ' '));
    if (bytes.size() != spaces + (text.empty() || text.back() == ' ' ? 0 : 1))
        std::abort();
    if (parseHexByteList(formatHexByteList(bytes)) != bytes)
        std::abort();
    if (convertToDecimalText(text) != formatDecimalByteList(bytes))
        std::abort();
    return 0;
}
