#pragma once
// How long a click takes as the user sees it: the work, then the repaint of what it changed.
#include <QApplication>
#include <QElapsedTimer>

#include <functional>

inline double millisecondsOf(const std::function<void()>& work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    QApplication::processEvents(); // the repaint of what the click changed
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}
