// Any text read as a byte list: it reads as bytes or is refused at a place inside it, with one
// pass of pending events per byte; what it reads as, written in either form, reads back as the
// same bytes, and the form that a text beginning with a brace reads in is the decimal one.
#include "bytelist/byte_list.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    size_t passes = 0;
    const ByteListReading reading = parseByteListText(text, [&] { ++passes; });
    if (reading.misfit) {
        if (reading.misfit->offset > text.size() || reading.misfit->reason.empty() || passes < reading.bytes.size())
            std::abort();
        if (misfitMessage(text, *reading.misfit).empty())
            std::abort();
        return 0;
    }
    if (passes != reading.bytes.size())
        std::abort();
    for (ByteListForm form : {ByteListForm::Decimal, ByteListForm::Hex}) {
        const ByteListReading again = parseByteListText(formatByteList(reading.bytes, form));
        if (!again.ok() || again.bytes != reading.bytes || again.form != form)
            std::abort();
    }
    std::string_view start = text;
    while (!start.empty() && (start.front() == ' ' || (start.front() >= '\t' && start.front() <= '\r') ||
                              start.starts_with("\xA1\xA1")))
        start.remove_prefix(start.starts_with("\xA1\xA1") ? 2 : 1);
    if ((reading.form == ByteListForm::Decimal) != (start.starts_with('{') || start.starts_with("\xA3\xFB")))
        std::abort();
    return 0;
}
