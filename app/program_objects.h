#pragma once
// The three program-wide objects, created once at start-up in their order, and the exit step
// that destroys them once when the program ends.
#include "editor/colour_settings.h"

#include <QByteArray>

#include <cstdint>
#include <memory>
#include <span>

class BuiltinEngine;
class Highlighter;
class MemoryModule;
class Sandbox32;
class LayeredPictureWindow;

class ProgramObjects {
public:
    // The built-in engine from the image the program holds.
    ProgramObjects();
    // The built-in engine from `engineImage`, which must outlive the objects.
    explicit ProgramObjects(std::span<const std::uint8_t> engineImage);
    ~ProgramObjects();
    ProgramObjects(const ProgramObjects&) = delete;
    ProgramObjects& operator=(const ProgramObjects&) = delete;

    Highlighter& highlighter() { return *highlighter_; }
    MemoryModule& engineModule() { return *engineModule_; }
    // The built-in engine, mapped into the engine module object on first use by either command.
    BuiltinEngine& builtinEngine() { return *builtinEngine_; }
    LayeredPictureWindow& pictureObject() { return *pictureObject_; }

    // The about button's copy of the about picture; each click replaces it with a fresh one.
    QByteArray& aboutPictureCopy() { return aboutPictureCopy_; }
    // The editor's colours, from the settings file at start-up.
    ColourSettings& colourSettings() { return colourSettings_; }

    // Destroys the highlighter, then the engine module, then the picture object, and releases
    // the program-wide copies. Runs once; later calls do nothing.
    void exitStep();
    bool exitStepDone() const { return exitStepDone_; }

private:
    std::unique_ptr<Highlighter> highlighter_;
    // The built-in engine's own sandbox, which nothing else runs in.
    std::unique_ptr<Sandbox32> engineSandbox_;
    std::unique_ptr<MemoryModule> engineModule_;
    std::unique_ptr<BuiltinEngine> builtinEngine_;
    std::unique_ptr<LayeredPictureWindow> pictureObject_;
    QByteArray aboutPictureCopy_;
    ColourSettings colourSettings_;
    bool exitStepDone_ = false;
};
