// The MASM engine's whole-source assembling on any text: errors name a line of the source, and
// assembled code becomes an object without trouble.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engines/masm/coff_object.h"
#include "engines/masm/masm_assembler.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view source(reinterpret_cast<const char*>(data), size);
    const masm::AssemblyResult result = masm::assembleSource(source);
    std::size_t lines = 1;
    for (const char c : source)
        lines += c == '\n';
    for (const masm::Diagnostic& error : result.errors)
        if (error.line < 1 || error.line > lines)
            std::abort();
    if (result.errors.empty())
        (void)masm::coffObject(result.code, "fuzz.asm");
    return 0;
}
