#include "masm_source.h"

std::string composeMasmSourceFile(std::string_view masmSource)
{
    std::string file;
    file.reserve(masmSourceHeader.size() + masmSource.size() + kMasmSourceEnd.size());
    file += masmSourceHeader;
    file += masmSource;
    file += kMasmSourceEnd;
    return file;
}
