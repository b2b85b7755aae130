#include "masm_source.h"

std::string composeMasmSourceFile(std::string_view masmSource)
{
    std::string file;
    for (const std::string_view part : masmSourceFileParts(masmSource))
        file += part;
    return file;
}
