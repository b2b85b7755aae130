#pragma once
// The source file the MASM engine assembles: a fixed header, the prepared statements, "end".
#include <string>
#include <string_view>

inline constexpr std::string_view masmSourceHeader =
    ".586\r\n.model flat,stdcall\r\noption casemap:none\r\nassume fs:flat, gs:flat\r\n.code\r\n";

inline constexpr std::string_view kMasmSourceEnd = "\r\nend";

// masmSourceHeader + source + "\r\nend", with no line break after "end".
std::string composeMasmSourceFile(std::string_view masmSource);
