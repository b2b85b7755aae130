// The built-in engine's exports on any input, built natively: the input as a statement for
// Assemble, and as machine code listed the way the program lists it, each Disasm call shown only
// the bytes that remain (at most 256) in a block of exactly that size, so that a read past them is
// caught; every text Disasm gives, kept from an earlier input or not, is the codec's text of the
// bytes at that address. Disassembleback and Disassembleforward stay inside the block.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "engines/builtin/builtin_engine.h"
#include "x86/decoder.h"
#include "x86/formatter.h"

namespace {

constexpr std::uint32_t kErrorBufferSize = sizeof(BuiltinAssembleError);
constexpr std::uint32_t kOutputBufferSize = sizeof(BuiltinAssembleOutput);

void assemble(const std::uint8_t* data, std::size_t size)
{
    const std::string statement(reinterpret_cast<const char*>(data), size); // up to its first zero, as the engine reads it
    const auto error = std::make_unique<char[]>(kErrorBufferSize);
    const auto code = std::make_unique<std::uint8_t[]>(kOutputBufferSize);
    std::memset(error.get(), 0, kErrorBufferSize);
    const int length = Assemble(statement.c_str(), 0x401000, code.get(), kBuiltinAssembleFormOption,
                                kBuiltinAssembleConstantOption, error.get());
    if (length < 0 ? std::memchr(error.get(), 0, kErrorBufferSize) == nullptr || error[0] == 0 : length > 15)
        std::abort();
}

void list(const std::uint8_t* data, std::size_t size)
{
    BuiltinDisasmRecord record;
    for (std::size_t position = 0; position < size;) {
        const std::size_t shown = std::min<std::size_t>(size - position, 256);
        const auto bytes = std::make_unique<std::uint8_t[]>(shown);
        std::memcpy(bytes.get(), data + position, shown);
        std::memset(&record, 0, sizeof record);
        const std::uint32_t length = Disasm(bytes.get(), static_cast<std::uint32_t>(shown),
                                            static_cast<std::uint32_t>(position), &record, kBuiltinDisasmTextMode);
        if (length < 1 || length > shown || length > 15 || std::memchr(record.text, 0, sizeof record.text) == nullptr
            || record.text[0] == 0)
            std::abort();
        x86::Instruction insn;
        x86::decode(bytes.get(), static_cast<std::uint32_t>(shown), static_cast<std::uint32_t>(position), insn);
        char text[x86::kMaxInstructionText];
        x86::formatInstruction(insn, x86::kBuiltinStyle, text, sizeof text);
        if (insn.length != length || std::strcmp(text, record.text) != 0)
            std::abort();
        position += length;
    }
}

void walk(const std::uint8_t* data, std::size_t size)
{
    if (size < 2)
        return;
    const auto block = std::make_unique<std::uint8_t[]>(size);
    std::memcpy(block.get(), data, size);
    const std::uint32_t base = 0x1000;
    const std::uint32_t address = base + data[0] * static_cast<std::uint32_t>(size) / 256;
    const std::uint32_t n = data[1];
    const auto blockSize = static_cast<std::uint32_t>(size);
    const std::uint32_t back = Disassembleback(block.get(), base, blockSize, address, n);
    const std::uint32_t forward = Disassembleforward(block.get(), base, blockSize, address, n);
    if (back < base || back > address || forward < address || forward > base + blockSize)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    assemble(data, size);
    list(data, size);
    walk(data, size);
    return 0;
}
