#include "message_box.h"

#include <QApplication>
#include <QMessageBox>

namespace {

QMessageBox::Icon iconOf(std::uint32_t style)
{
    switch (style & 0xF0) {
    case kMessageBoxIconError: return QMessageBox::Critical;
    case kMessageBoxIconQuestion: return QMessageBox::Question;
    case kMessageBoxIconWarning: return QMessageBox::Warning;
    case kMessageBoxIconInformation: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

} // namespace

void showMessageBox(const QString& text, std::uint32_t style, const QString& caption)
{
    QMessageBox box(iconOf(style), caption, text, QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
}
