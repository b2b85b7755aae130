#include "window_place.h"

#include <algorithm>

namespace {

// The start of a span of `size` within [start, start + room), or `start` when it is larger.
int startWithin(int wanted, int size, int start, int room)
{
    const long long last = static_cast<long long>(start) + room - size;
    return static_cast<int>(std::clamp<long long>(wanted, start, std::max<long long>(start, last)));
}

} // namespace

WindowSettings fittedInto(WindowSettings settings, const ScreenArea& area, int smallestWidth, int smallestHeight)
{
    settings.width = std::clamp(settings.width, smallestWidth, std::max(smallestWidth, area.width));
    settings.height = std::clamp(settings.height, smallestHeight, std::max(smallestHeight, area.height));
    settings.x = startWithin(settings.x, settings.width, area.x, area.width);
    settings.y = startWithin(settings.y, settings.height, area.y, area.height);
    return settings;
}
