// Any decoded instruction formats in both styles, whole and into buffers too small for it,
// always zero-terminated inside the buffer.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "x86/decoder.h"
#include "x86/formatter.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    // The first byte picks a capacity, the rest is code.
    std::uint32_t capacity = data[0] % 40;
    for (std::size_t pos = 1; pos < size;) {
        x86::Instruction insn;
        x86::decode(data + pos, static_cast<std::uint32_t>(size - pos), 0x401000, insn);
        for (const x86::FormatStyle* style : {&x86::kBuiltinStyle, &x86::kBeaStyle}) {
            char whole[x86::kMaxInstructionText];
            std::uint32_t n = x86::formatInstruction(insn, *style, whole, sizeof whole);
            if (n + 1 >= sizeof whole || std::strlen(whole) != n)
                std::abort(); // kMaxInstructionText must always be enough
            char* small = static_cast<char*>(std::malloc(capacity == 0 ? 1 : capacity));
            std::uint32_t m = x86::formatInstruction(insn, *style, small, capacity);
            if (capacity != 0 && (std::strlen(small) != m || std::strncmp(small, whole, m) != 0))
                std::abort();
            std::free(small);
        }
        pos += insn.length;
    }
    return 0;
}
