#pragma once
// Shows a PNG with per-pixel transparency as a window of its own.
class LayeredPictureWindow {
public:
    virtual ~LayeredPictureWindow() = default;
};
