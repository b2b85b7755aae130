#include "builtin_engine_instance.h"

#include "loader/sandbox_libraries.h"
#include "resources/builtin_engine_image.h"

BuiltinEngine& cliBuiltinEngine()
{
    static MemoryModule module(programSandbox(), &programLibraries());
    static BuiltinEngine engine(module, programSandbox(), builtinEngineImage());
    return engine;
}
