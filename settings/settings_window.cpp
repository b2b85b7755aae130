#include "settings_window.h"

SettingsWindow::SettingsWindow(QWidget* owner) : QWidget(owner, Qt::Window)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("程序设置"));
    resize(237, 252);
}
