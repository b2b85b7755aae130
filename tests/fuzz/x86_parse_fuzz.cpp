// Any statement text parses to bytes or to an error with a column inside (or just after) the
// text, in both dialects, and its expressions evaluate or fail the same way.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <initializer_list>

#include "x86/assembler.h"
#include "x86/expression.h"
#include "x86/formatter.h"

namespace {

// A small set of names so that label paths are exercised too.
x86::Symbol lookup(void*, x86::Text name)
{
    x86::Symbol s;
    if (name.size == 1 && name.data[0] == 'a')
        s = {x86::SymbolState::Defined, true, 4, 0x401000};
    else if (name.size == 1 && name.data[0] == 'b')
        s = {x86::SymbolState::Pending, true, 0, 0};
    else if (name.size == 1 && name.data[0] == 'c')
        s = {x86::SymbolState::Defined, false, 0, -5};
    return s;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    x86::Text text{reinterpret_cast<const char*>(data), static_cast<std::uint32_t>(size)};
    for (const x86::Dialect* d : {&x86::kBuiltinDialect, &x86::kMasmDialect}) {
        auto r = x86::assembleStatement(text, 0x401000, *d, {lookup, nullptr});
        if (r.ok && (r.encoding.length > 15 || r.encoding.fixupCount > 2))
            std::abort();
        if (!r.ok && (r.error.column < 1 || r.error.column > size + 1 || r.error.message == nullptr))
            std::abort();
        auto e = x86::evaluateExpression(text, 0x401000, *d, {lookup, nullptr});
        if (!e.ok && (e.error.column < 1 || e.error.column > size + 1))
            std::abort();
    }
    return 0;
}
