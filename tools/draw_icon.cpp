// Draws Kodrel's icon: a byte list, braces around three bytes, on the card of the about picture.
// `draw_icon FOLDER SIZE...` writes FOLDER/SIZExSIZE/apps/kodrel.png for each size, the layout of
// an icon theme. Shapes only, no text: the icon comes out the same wherever it is built.
#include <QDir>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QString>

#include <algorithm>
#include <cstdio>

namespace {

// The drawing is made on a 256 x 256 grid and scaled to each size.
constexpr double kGrid = 256;
const QRectF kCard(10, 10, 236, 236);
constexpr double kCardRadius = 52;

QPainterPath leftBrace()
{
    QPainterPath brace;
    brace.moveTo(76, 62);
    brace.cubicTo(56, 62, 58, 76, 58, 96);
    brace.lineTo(58, 110);
    brace.cubicTo(58, 122, 52, 128, 38, 128);
    brace.cubicTo(52, 128, 58, 134, 58, 146);
    brace.lineTo(58, 160);
    brace.cubicTo(58, 180, 56, 194, 76, 194);
    return brace;
}

void drawCard(QPainter& p, double pixel)
{
    QLinearGradient fill(kCard.topLeft(), kCard.bottomRight());
    fill.setColorAt(0.0, QColor(28, 46, 92));
    fill.setColorAt(0.6, QColor(20, 88, 120));
    fill.setColorAt(1.0, QColor(16, 120, 110));
    p.setPen(QPen(QColor(150, 210, 230), std::max(5.0, pixel)));
    p.setBrush(fill);
    p.drawRoundedRect(kCard, kCardRadius, kCardRadius);

    // The glass band of the about picture, across the upper left corner.
    QPainterPath card;
    card.addRoundedRect(kCard, kCardRadius, kCardRadius);
    QPainterPath band;
    band.moveTo(60, 10);
    band.lineTo(120, 10);
    band.lineTo(10, 120);
    band.lineTo(10, 60);
    band.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 34));
    p.drawPath(card.intersected(band));
}

void drawByteList(QPainter& p, double pixel)
{
    // Strokes stay at least one and a half pixels wide, so the small sizes keep their braces.
    QPen pen(QColor(240, 248, 255), std::max(16.0, 1.5 * pixel), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    const QPainterPath left = leftBrace();
    p.drawPath(left);
    p.drawPath(QTransform(-1, 0, 0, 1, kGrid, 0).map(left));

    const QColor bytes[] = {QColor(120, 230, 190), QColor(150, 240, 210), QColor(190, 250, 230)};
    constexpr double side = 30;
    constexpr double gap = 9;
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 3; ++i) {
        p.setBrush(bytes[i]);
        const double x = kGrid / 2 - 1.5 * side - gap + i * (side + gap);
        p.drawRoundedRect(QRectF(x, kGrid / 2 - side / 2, side, side), 6, 6);
    }
}

QImage drawIcon(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const double scale = size / kGrid;
    p.scale(scale, scale);
    const double pixel = 1 / scale; // one pixel of the image, on the grid
    drawCard(p, pixel);
    drawByteList(p, pixel);
    return image;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: draw_icon FOLDER SIZE...\n");
        return 2;
    }
    for (int i = 2; i < argc; ++i) {
        const int size = QString::fromLatin1(argv[i]).toInt();
        const QString folder = QStringLiteral("%1/%2x%2/apps").arg(QString::fromLocal8Bit(argv[1])).arg(size);
        if (size <= 0 || !QDir().mkpath(folder) || !drawIcon(size).save(folder + QStringLiteral("/kodrel.png"))) {
            std::fprintf(stderr, "draw_icon: cannot write the %s pixel icon into %s\n", argv[i], argv[1]);
            return 1;
        }
    }
    return 0;
}
