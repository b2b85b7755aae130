#pragma once
// The about window: the about picture with per-pixel transparency, without a title or controls.
// It has no owner, so it keeps the program running after the main window has closed.
// A double-click closes it.
#include <QByteArrayView>
#include <QWidget>

class LayeredPictureWindow;

class AboutWindow : public QWidget {
    Q_OBJECT
public:
    // The window shows picture through painter as soon as it exists; when that fails it keeps its
    // place 50,50 and size 478 x 236. picture is only read during construction.
    AboutWindow(const LayeredPictureWindow& painter, QByteArrayView picture);

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};
