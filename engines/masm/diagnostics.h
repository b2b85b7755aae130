#pragma once
// The engine's messages, each with its own number, printed as "FILE(LINE) : error Annnn: text".
#include <string>

namespace masm {

enum class ErrorCode : unsigned {
    CannotReadSource = 1001,
    CannotWriteObject = 1002,
    BadCommandLine = 1003,
    Statement = 2001,             // the instruction codec's message
    SymbolRedefinition = 2002,
    ValueTooLarge = 2003,
    RelocatableNotAllowed = 2004,
    ProcNesting = 2005,
    EndMissing = 2006,
    UnsupportedDirective = 2007,
    SizesDoNotSettle = 2008,
    BadAlignment = 2009,
    UnterminatedString = 2010,
    ConstantExpected = 2011,
    BadLabel = 2012,
};

struct Diagnostic {
    unsigned line = 0;
    ErrorCode code = ErrorCode::Statement;
    std::string message;
};

// "error Annnn: message"
std::string formatError(ErrorCode code, const std::string& message);

} // namespace masm
