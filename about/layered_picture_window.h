#pragma once
// Shows a PNG held in memory as the whole content of a window, with per-pixel transparency.
// The program's one instance also owns the program's imaging session, from start-up to exit.
#include "about/imaging_session.h"

#include <QByteArrayView>

#include <cstdint>

class QWidget;

class LayeredPictureWindow {
public:
    LayeredPictureWindow();
    ~LayeredPictureWindow();
    // A copy would stop the same session twice.
    LayeredPictureWindow(const LayeredPictureWindow&) = delete;
    LayeredPictureWindow& operator=(const LayeredPictureWindow&) = delete;

    // Makes the top-level window a frameless, translucent window of the picture's size centred on
    // the primary screen, showing the picture at the constant opacity of alpha (its low 8 bits;
    // 0 means 255). Returns false, with the window untouched, when the picture is not a PNG that
    // decodes, when window is not a top-level window or when no imaging session runs.
    bool showPicture(QWidget* window, QByteArrayView picture, std::uint32_t alpha = 0) const;

    ImagingToken imagingToken() const { return imagingToken_; }

private:
    ImagingToken imagingToken_;
};
