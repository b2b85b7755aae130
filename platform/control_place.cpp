#include "control_place.h"

#include <cmath>

namespace {

int share(double part, int extra)
{
    return static_cast<int>(std::lround(part * extra));
}

} // namespace

QRect stretchedPlace(const QRect& designed, const QSize& extra, const Stretch& stretch)
{
    // Edges rounded, not widths: controls that share the extra room meet without a pixel lost.
    const int left = designed.x() + share(stretch.x, extra.width());
    const int top = designed.y() + share(stretch.y, extra.height());
    const int right = designed.x() + designed.width() + share(stretch.x + stretch.width, extra.width());
    const int bottom = designed.y() + designed.height() + share(stretch.y + stretch.height, extra.height());
    return QRect(left, top, right - left, bottom - top);
}
