// Every caption of every window shows whole at 96 dpi with the program's font.
#include "app/main_window.h"
#include "app/program_objects.h"
#include "app/run_program.h"
#include "settings/settings_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

struct Caption {
    QString text;
    QRect room;            // where the style lets it be drawn, in the control
    bool centred = false;  // on a push button; otherwise it starts at the room's left
};

std::optional<Caption> captionOf(QWidget* control)
{
    const auto roomOf = [](QAbstractButton* button, QStyle::SubElement element) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        return button->style()->subElementRect(element, &option, button);
    };
    if (auto* button = qobject_cast<QPushButton*>(control))
        return Caption{button->text(), roomOf(button, QStyle::SE_PushButtonContents), true};
    if (auto* check = qobject_cast<QCheckBox*>(control))
        return Caption{check->text(), roomOf(check, QStyle::SE_CheckBoxContents)};
    if (auto* radio = qobject_cast<QRadioButton*>(control))
        return Caption{radio->text(), roomOf(radio, QStyle::SE_RadioButtonContents)};
    if (auto* label = qobject_cast<QLabel*>(control))
        return Caption{label->text(), label->contentsRect()};
    if (auto* box = qobject_cast<QGroupBox*>(control)) {
        QStyleOptionGroupBox option;
        option.initFrom(box);
        option.text = box->title();
        option.subControls = QStyle::SC_GroupBoxLabel;
        return Caption{box->title(), box->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                                  QStyle::SC_GroupBoxLabel, box)};
    }
    return std::nullopt;
}

// The captions that do not show whole: wider or higher than their room, or cut off by the edge
// of the window or of a frame around them.
std::string cutCaptions(QWidget* window)
{
    std::string cut;
    for (QWidget* control : window->findChildren<QWidget*>()) {
        const std::optional<Caption> caption = captionOf(control);
        if (!caption || !control->isVisibleTo(window))
            continue;
        const QFontMetrics metrics = control->fontMetrics();
        const QSize size(metrics.horizontalAdvance(caption->text), metrics.height());
        const QRect& room = caption->room;
        const int left = caption->centred ? room.left() + (room.width() - size.width()) / 2 : room.left();
        const QRect drawn(QPoint(left, room.top() + (room.height() - size.height()) / 2), size);
        if (!room.contains(drawn) || !control->visibleRegion().contains(drawn))
            cut += QStringLiteral("\"%1\" takes %2x%3 in %4x%5; ")
                       .arg(caption->text)
                       .arg(size.width())
                       .arg(size.height())
                       .arg(room.width())
                       .arg(room.height())
                       .toStdString();
    }
    return cut;
}

class Captions : public testing::Test {
protected:
    Captions() { useProgramFont(); }
};

TEST_F(Captions, TheProgramFontIsTheInstalledChineseFontAt96Dpi)
{
    EXPECT_EQ(QFontInfo(QApplication::font()).family(), QStringLiteral("WenQuanYi Micro Hei"));
    EXPECT_EQ(QApplication::primaryScreen()->logicalDotsPerInch(), 96);
}

TEST_F(Captions, MainWindowShowsEveryCaptionWhole)
{
    ProgramObjects objects;
    MainWindow window(objects);
    window.show();
    EXPECT_EQ(cutCaptions(&window), "");

    // the counters at their longest: ten million lines, a hundred million bytes
    window.lineCountLabel->setText(QStringLiteral("汇编语句行数:[10000000]"));
    window.byteCountLabel->setText(QStringLiteral("机器码字节:[100000000]"));
    EXPECT_EQ(cutCaptions(&window), "");

    // where the captions fit, the places are the design's
    EXPECT_EQ(window.builtinDisasmCheck->geometry(), QRect(243, 261, 56, 16));
    EXPECT_EQ(window.hexRadio->geometry(), QRect(386, 261, 96, 16));
    EXPECT_EQ(window.assembleButton->geometry(), QRect(221, 430, 88, 28));
    EXPECT_EQ(window.masmCheck->geometry().right(), 387 + 91 - 1);  // wider to the left
}

TEST_F(Captions, SettingsWindowShowsEveryCaptionWhole)
{
    SettingsWindow window(nullptr);
    window.show();
    EXPECT_EQ(cutCaptions(&window), "");
}

} // namespace
