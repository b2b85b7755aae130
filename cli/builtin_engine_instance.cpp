#include "builtin_engine_instance.h"

#include "resources/builtin_engine_image.h"

BuiltinEngine& cliBuiltinEngine()
{
    // The engine imports nothing: no library joins it in its sandbox.
    static Sandbox32 sandbox;
    static MemoryModule module(sandbox);
    static BuiltinEngine engine(module, sandbox, builtinEngineImage());
    return engine;
}
