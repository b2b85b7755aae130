// Any text read as a decimal byte list: a text without the braces gives no bytes, every item one
// byte with one pass of pending events, and the bytes written back read as the same bytes.
#include "bytelist/byte_list.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    size_t passes = 0;
    const ByteList bytes = parseDecimalByteList(text, [&] { ++passes; });
    if (passes != bytes.size())
        std::abort();
    if (!bytes.empty() && (text.size() < 3 || text.front() != '{' || text.back() != '}'))
        std::abort();
    if (parseDecimalByteList(formatDecimalByteList(bytes)) != bytes)
        std::abort();
    if (convertToHexText(text) != formatHexByteList(bytes))
        std::abort();
    return 0;
}
