/*
 * Builds the "error Annnn: message" text from an error code.
 */
#include "diagnostics.h"

namespace masm {

std::string formatError(ErrorCode code, const std::string& message)
{
    return "error A" + std::to_string(static_cast<unsigned>(code)) + ": " + message;
}

} // namespace masm
