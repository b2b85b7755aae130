#include "program_objects.h"

#include "about/layered_picture_window.h"
#include "editor/highlighter.h"
#include "loader/memory_module.h"
#include "loader/sandbox_libraries.h"

ProgramObjects::ProgramObjects()
    : highlighter_(std::make_unique<Highlighter>()),
      engineModule_(std::make_unique<MemoryModule>(programSandbox(), &programLibraries())),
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
    engineModule_.reset();
    pictureObject_.reset();
    aboutPictureCopy_ = QByteArray();
}
