#include "about_window.h"

#include "about/layered_picture_window.h"

AboutWindow::AboutWindow(const LayeredPictureWindow& painter, QByteArrayView picture)
    : QWidget(nullptr, Qt::Window)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QString());
    move(50, 50);
    resize(478, 236);
    // Without the picture the window simply stays as it is; there is nothing to tell the user.
    painter.showPicture(this, picture);
}

void AboutWindow::mouseDoubleClickEvent(QMouseEvent*)
{
    close();
}
