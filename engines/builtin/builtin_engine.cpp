#include "engines/builtin/builtin_engine.h"

#include "engines/kept_texts.h"
#include "x86/assembler.h"
#include "x86/decoder.h"
#include "x86/formatter.h"

namespace {

// The error buffer the caller hands to Assemble holds this many bytes, the final zero included.
constexpr std::uint32_t kErrorBufferSize = sizeof(BuiltinAssembleError::reason);

class ReasonWriter {
public:
    explicit ReasonWriter(char* out) : out_(out) {}
    ~ReasonWriter() { out_[length_] = 0; }

    void text(const char* s)
    {
        for (; *s != 0 && length_ + 1 < kErrorBufferSize; ++s)
            out_[length_++] = *s;
    }
    void number(std::uint32_t value)
    {
        char digits[10];
        unsigned n = 0;
        do {
            digits[n++] = static_cast<char>('0' + value % 10);
            value /= 10;
        } while (value != 0);
        while (n != 0 && length_ + 1 < kErrorBufferSize)
            out_[length_++] = digits[--n];
    }

private:
    char* out_;
    std::uint32_t length_ = 0;
};

// Decoding sets every field that formatting reads, so one instruction serves every call: a fresh
// one would be zeroed on every call, and stores are what the sandbox runs slowest.
constinit x86::Instruction decoded;
constinit engines::KeptTexts keptTexts;

std::uint32_t instructionLength(const std::uint8_t* bytes, std::uint32_t size, std::uint32_t address)
{
    x86::decode(bytes, size, address, decoded);
    return decoded.length;
}

// The instruction starts from `from` up to `to` (offsets in a block of `size` bytes): how many
// lie before `to`, and whether one lies exactly at it.
struct Chain {
    std::uint32_t startsBefore = 0;
    bool landsOn = false;
};

Chain followChain(const std::uint8_t* block, std::uint32_t base, std::uint32_t size, std::uint32_t from,
                  std::uint32_t to)
{
    Chain chain;
    std::uint32_t at = from;
    while (at < to) {
        ++chain.startsBefore;
        at += instructionLength(block + at, size - at, base + at);
    }
    chain.landsOn = at == to;
    return chain;
}

// Where `address` lies in the block, kept to its bounds.
std::uint32_t offsetInBlock(std::uint32_t base, std::uint32_t size, std::uint32_t address)
{
    if (address < base)
        return 0;
    return address - base < size ? address - base : size;
}

std::uint32_t walkForward(const std::uint8_t* block, std::uint32_t base, std::uint32_t size,
                          std::uint32_t from, std::uint32_t count)
{
    std::uint32_t at = from;
    for (; count != 0 && at < size; --count)
        at += instructionLength(block + at, size - at, base + at);
    return at < size ? at : size;
}

} // namespace

extern "C" {

int Assemble(const char* statement, std::uint32_t address, std::uint8_t* code, std::uint32_t, std::uint32_t,
             char* error)
{
    const x86::AssembleResult result =
        x86::assembleStatement(x86::makeText(statement), address, x86::kBuiltinDialect, {});
    if (!result.ok) {
        ReasonWriter reason(error);
        reason.text("column ");
        reason.number(result.error.column);
        reason.text(": ");
        reason.text(result.error.message);
        return -1;
    }
    for (unsigned i = 0; i < result.encoding.length; ++i)
        code[i] = result.encoding.bytes[i];
    return result.encoding.length;
}

std::uint32_t Disasm(const std::uint8_t* bytes, std::uint32_t size, std::uint32_t address, BuiltinDisasmRecord* record,
                     std::uint32_t)
{
    if (size == 0)
        return 0;
    record->address = address;
    std::uint32_t length = 0;
    if (const char* kept = keptTexts.find(bytes, size, length)) {
        engines::KeptTexts::copyKeptText(record->text, kept);
        return length;
    }
    x86::decode(bytes, size, address, decoded);
    x86::formatInstruction(decoded, x86::kBuiltinStyle, record->text, sizeof record->text);
    keptTexts.keep(decoded, record->text);
    return decoded.length;
}

// Instruction starts are not marked in the bytes, so they are found going forward from an
// earlier point: from the block's start when it lies within 16 * (n + 1) bytes (room for at
// least n + 1 instructions of at most 15 bytes), else from that far back, where the first of the
// next 15 start points whose chain of instructions lands exactly on `address` is taken (decoding
// falls into step with the real instructions within a few of them), or the first start point
// when none does.
std::uint32_t Disassembleback(const std::uint8_t* block, std::uint32_t base, std::uint32_t size,
                              std::uint32_t address, std::uint32_t n)
{
    const std::uint32_t target = offsetInBlock(base, size, address);
    if (n == 0 || target == 0)
        return base + target;
    const std::uint64_t window = 16 * (std::uint64_t(n) + 1);
    const std::uint32_t first = target > window ? target - static_cast<std::uint32_t>(window) : 0;
    std::uint32_t from = first;
    Chain chain = followChain(block, base, size, first, target);
    for (std::uint32_t candidate = first + 1; first != 0 && !chain.landsOn && candidate < target
                                              && candidate <= first + x86::kMaxInstructionLength;
         ++candidate) {
        const Chain other = followChain(block, base, size, candidate, target);
        if (other.landsOn) {
            from = candidate;
            chain = other;
        }
    }
    if (chain.startsBefore <= n)
        return base + from;
    return base + walkForward(block, base, size, from, chain.startsBefore - n);
}

std::uint32_t Disassembleforward(const std::uint8_t* block, std::uint32_t base, std::uint32_t size,
                                 std::uint32_t address, std::uint32_t n)
{
    return base + walkForward(block, base, size, offsetInBlock(base, size, address), n);
}

int VB_SetOptions() { return 0; }

} // extern "C"
