#pragma once
// The main window's kept place and size made to fit the screen it opens on: a file may hold any
// numbers (Width=99999999), and a window larger than the screen or beyond its edge has buttons and
// a title bar no one can reach.
#include "settings/window_settings.h"

// A part of the screen, in the screen's pixels.
struct ScreenArea {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// `settings` with its size no larger than `area` (the screen's available part) and no smaller than
// `smallestWidth` x `smallestHeight`, and its top-left corner where the window lies inside the area
// as far as its size lets it, the top edge with the title bar always inside. Other values as they are.
WindowSettings fittedInto(WindowSettings settings, const ScreenArea& area, int smallestWidth, int smallestHeight);
