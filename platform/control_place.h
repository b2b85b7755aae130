#pragma once
// Controls are placed as the windows' designs give them: x, y, width and height in pixels.
#include <QRect>

template <typename Control>
Control* place(Control* control, int x, int y, int width, int height)
{
    control->setGeometry(QRect(x, y, width, height));
    return control;
}
