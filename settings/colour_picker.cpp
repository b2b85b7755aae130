/*
 * Builds a tool button whose drop-down menu holds a grid of 40 colour swatches (five shades in
 * eight columns) and a "其他颜色..." entry that opens a colour dialog. A click on a swatch or a dialog
 * choice goes through setColour, which stores the value in colour_ and redraws the button's icon,
 * and a resize redraws it too. Colours are kept as 0x00BBGGRR integers and turned into QColor only
 * for drawing.
 */
#include "colour_picker.h"

#include <QColorDialog>
#include <QGridLayout>
#include <QMenu>
#include <QPainter>
#include <QWidgetAction>

#include <algorithm>
#include <vector>

namespace {

constexpr int kPaletteColumns = 8;
constexpr int kSwatchSize = 18;

QColor toQColor(std::int32_t colour)
{
    // The low byte is red, so 0x00FF8000 gives red 0x00, green 0x80 and blue 0xFF; bits above the
    // third byte are ignored.
    return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

std::int32_t fromQColor(const QColor& colour)
{
    // Packs the colour back into 0x00BBGGRR and drops alpha, undoing toQColor for any value up to
    // 0xFFFFFF.
    return colour.red() | colour.green() << 8 | colour.blue() << 16;
}

// Five rows from dark to pale: a grey, then red, orange, yellow, green, cyan, blue and magenta.
// The editor's default colours are among them.
std::vector<QColor> paletteColours()
{
    struct Shade {
        int grey;
        int saturation;
        int value;
    };
    // Each row has a grey level and the saturation and value used for its seven hues: the first
    // three rows rise in value at full saturation, and the last two lower the saturation for pale
    // tints.
    constexpr Shade kShades[] = {{0x00, 255, 64}, {0x40, 255, 128}, {0x80, 255, 255}, {0xC0, 128, 255}, {0xFF, 64, 255}};
    // The grey plus seven hues make eight colours per row, which matches the grid's column count.
    constexpr int kHues[kPaletteColumns - 1] = {0, 30, 60, 120, 180, 240, 300};
    std::vector<QColor> colours;
    for (const Shade& shade : kShades) {
        colours.push_back(QColor(shade.grey, shade.grey, shade.grey));
        for (int hue : kHues)
            colours.push_back(QColor::fromHsv(hue, shade.saturation, shade.value));
    }
    return colours;
}

} // namespace

ColourPicker::ColourPicker(QWidget* parent) : QToolButton(parent)
{
    setPopupMode(QToolButton::InstantPopup);
    setToolButtonStyle(Qt::ToolButtonIconOnly);

    auto* menu = new QMenu(this);
    auto* palette = new QWidget(menu);
    auto* grid = new QGridLayout(palette);
    grid->setSpacing(2);
    grid->setContentsMargins(4, 4, 4, 4);
    const std::vector<QColor> colours = paletteColours();
    for (size_t i = 0; i < colours.size(); ++i) {
        auto* swatch = new QToolButton(palette);
        swatch->setFixedSize(kSwatchSize, kSwatchSize);
        swatch->setToolTip(colours[i].name());
        swatch->setStyleSheet(QStringLiteral("background-color: %1; border: 1px solid #808080;").arg(colours[i].name()));
        // Each lambda captures its own colour by value, and it closes the menu so that one pick
        // ends the drop-down.
        connect(swatch, &QToolButton::clicked, this, [this, menu, colour = colours[i]] {
            setColour(fromQColor(colour));
            menu->close();
        });
        // Index i is split into row and column, so swatch 9 goes to row 1, column 1.
        grid->addWidget(swatch, static_cast<int>(i) / kPaletteColumns, static_cast<int>(i) % kPaletteColumns);
    }
    auto* paletteAction = new QWidgetAction(menu);
    paletteAction->setDefaultWidget(palette);
    menu->addAction(paletteAction);
    menu->addSeparator();
    menu->addAction(QStringLiteral("其他颜色..."), this, &ColourPicker::chooseOtherColour);
    setMenu(menu);

    // colour_ is already 0, but this call draws the first swatch icon.
    setColour(0);
}

void ColourPicker::setColour(std::int32_t colour)
{
    colour_ = colour;
    drawSwatch();
}

void ColourPicker::resizeEvent(QResizeEvent* event)
{
    QToolButton::resizeEvent(event);
    drawSwatch();
}

// The pixmap has a floor of 16×8, so a small button still shows a colour; a 100×30 button gets a
// 72×20 swatch, and the icon size is set to match so the swatch is not scaled.
void ColourPicker::drawSwatch()
{
    // The swatch fills the button but for the drop-down arrow.
    QPixmap swatch(QSize(std::max(width() - 28, 16), std::max(height() - 10, 8)));
    swatch.fill(toQColor(colour_));
    QPainter painter(&swatch);
    painter.setPen(QColor(0x80, 0x80, 0x80));
    // The one-pixel shrink keeps the right and bottom border lines inside the pixmap.
    painter.drawRect(swatch.rect().adjusted(0, 0, -1, -1));
    painter.end();
    setIconSize(swatch.size());
    setIcon(QIcon(swatch));
}

void ColourPicker::chooseOtherColour()
{
    // A cancelled dialog gives an invalid colour, so the current colour stays.
    QColor chosen = QColorDialog::getColor(toQColor(colour_), this, QStringLiteral("选择颜色"));
    if (chosen.isValid())
        setColour(fromQColor(chosen));
}
