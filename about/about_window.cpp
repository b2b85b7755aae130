#include "about_window.h"

AboutWindow::AboutWindow() : QWidget(nullptr, Qt::Window)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setGeometry(50, 50, 478, 236);
}

void AboutWindow::mouseDoubleClickEvent(QMouseEvent*)
{
    close();
}
