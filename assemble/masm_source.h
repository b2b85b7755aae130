#pragma once
// The source file the MASM engine assembles: a fixed header, the prepared statements, "end".
#include <array>
#include <string>
#include <string_view>

inline constexpr std::string_view masmSourceHeader =
    ".586\r\n.model flat,stdcall\r\noption casemap:none\r\nassume fs:flat, gs:flat\r\n.code\r\n";

inline constexpr std::string_view kMasmSourceEnd = "\r\nend";

// The file's three parts: masmSourceHeader, the source, "\r\nend" (no line break after "end").
// A run writes them one after another: on a large source, a copy of the whole in memory costs
// more than writing it.
inline std::array<std::string_view, 3> masmSourceFileParts(std::string_view masmSource)
{
    return {masmSourceHeader, masmSource, kMasmSourceEnd};
}

// The file's text in one piece.
std::string composeMasmSourceFile(std::string_view masmSource);
