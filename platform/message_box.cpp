#include "message_box.h"

#include <QApplication>
#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>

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

// A box as narrow as a short text would cut its caption in the title bar ("设..."): it is made at
// least as wide as the caption with room for the title bar's buttons.
void keepCaptionWhole(QMessageBox& box, const QString& caption)
{
    constexpr int kTitleBarButtons = 140;
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid)
        return;
    const int width = box.fontMetrics().horizontalAdvance(caption) * 3 / 2 + kTitleBarButtons;
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                  grid->columnCount());
}

} // namespace

void showMessageBox(const QString& text, std::uint32_t style, const QString& caption)
{
    // Owned by the active window, over which it opens.
    QMessageBox box(iconOf(style), caption, text, QMessageBox::Ok, QApplication::activeWindow());
    keepCaptionWhole(box, caption);
    box.button(QMessageBox::Ok)->setText(QStringLiteral("确定")); // as the rest of the program speaks

    box.exec();
}
