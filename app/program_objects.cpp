/*
 * Owns the program-wide objects: the constructor builds the highlighter, the engine's sandbox, a
 * memory module over that sandbox, the built-in engine over both, and the picture window. exitStep
 * tears them down once, and the destructor calls it so that anything not yet released still goes.
 */
#include "program_objects.h"

#include "about/layered_picture_window.h"
#include "editor/highlighter.h"
#include "loader/builtin_engine.h"
#include "loader/memory_module.h"
#include "resources/builtin_engine_image.h"

ProgramObjects::ProgramObjects() : ProgramObjects(builtinEngineImage())
{
}

ProgramObjects::ProgramObjects(std::span<const std::uint8_t> engineImage)
    : highlighter_(std::make_unique<Highlighter>()),
      // The engine imports nothing: no library joins it in its sandbox.
      engineSandbox_(std::make_unique<Sandbox32>()),
      engineModule_(std::make_unique<MemoryModule>(*engineSandbox_)),
      builtinEngine_(std::make_unique<BuiltinEngine>(*engineModule_, *engineSandbox_, engineImage)),
      pictureObject_(std::make_unique<LayeredPictureWindow>())
{
}

ProgramObjects::~ProgramObjects()
{
    exitStep();
}

void ProgramObjects::exitStep()
{
    if (exitStepDone_)
        return;
    exitStepDone_ = true;
    highlighter_.reset();
    // The engine was built from references to the module and the sandbox, and the module from the
    // sandbox, so each is destroyed before what it was given.
    builtinEngine_.reset();
    engineModule_.reset();
    engineSandbox_.reset();
    pictureObject_.reset();
    aboutPictureCopy_ = QByteArray();
}
