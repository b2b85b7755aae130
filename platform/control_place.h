#pragma once
// Controls are placed as the windows' designs give them: x, y, width and height in pixels.
#include <QRect>
#include <QSize>

template <typename Control>
Control* place(Control* control, int x, int y, int width, int height)
{
    control->setGeometry(QRect(x, y, width, height));
    return control;
}

// How a control follows a window grown beyond its design: the share of the extra width its left
// edge moves by and its width grows by, and the same of the extra height. {0, 0, 0, 0} keeps it
// against the top-left corner; {1, 1, 0, 0} against the bottom-right.
struct Stretch {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
};

// The control's place when its parent is `extra` larger than designed.
QRect stretchedPlace(const QRect& designed, const QSize& extra, const Stretch& stretch);
