#pragma once
// The about window: the about picture, without a title or controls. A double-click closes it.
#include <QWidget>

class AboutWindow : public QWidget {
    Q_OBJECT
public:
    AboutWindow();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};
