// Draws the about picture: a 549 x 405 PNG with an alpha channel, written to the path given as the
// only argument. The picture has fully transparent corners and a cut-out, a translucent shadow and
// glass band, and an opaque card, so the about window shows every kind of pixel it must blend.
// Run it through the "about-picture" build target; the PNG it writes is kept in the repository.
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cstdio>

namespace {

constexpr int kWidth = 549;
constexpr int kHeight = 405;
const QRectF kCard(24, 22, 486, 342);
const QPointF kHoleCentre(448, 88);

QFont font(const char* family, int pixelSize, int weight)
{
    QFont f(QString::fromLatin1(family));
    f.setPixelSize(pixelSize);
    f.setWeight(QFont::Weight(weight));
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

void drawShadow(QPainter& p)
{
    // Layered rounded rectangles of low alpha make a soft translucent shadow below the card.
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 12; ++i) {
        p.setBrush(QColor(10, 14, 30, 14));
        p.drawRoundedRect(kCard.translated(10, 14).adjusted(-i, -i, i, i), 30 + i, 30 + i);
    }
}

void drawCard(QPainter& p)
{
    QLinearGradient fill(kCard.topLeft(), kCard.bottomRight());
    fill.setColorAt(0.0, QColor(28, 46, 92));
    fill.setColorAt(0.6, QColor(20, 88, 120));
    fill.setColorAt(1.0, QColor(16, 120, 110));
    p.setPen(QPen(QColor(150, 210, 230), 2));
    p.setBrush(fill);
    p.drawRoundedRect(kCard, 28, 28);
}

void drawGlassBand(QPainter& p)
{
    // A diagonal band of white at partial alpha, clipped to the card.
    QPainterPath card;
    card.addRoundedRect(kCard, 28, 28);
    QPainterPath band;
    band.moveTo(kCard.left() + 150, kCard.top());
    band.lineTo(kCard.left() + 260, kCard.top());
    band.lineTo(kCard.left() + 120, kCard.bottom());
    band.lineTo(kCard.left() + 10, kCard.bottom());
    band.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 46));
    p.drawPath(card.intersected(band));
}

void drawHole(QPainter& p)
{
    // A round cut-out in the card: what lies behind the window shows through it.
    p.setCompositionMode(QPainter::CompositionMode_Clear);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawEllipse(kHoleCentre, 34, 34);
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    p.setPen(QPen(QColor(150, 210, 230), 3));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(kHoleCentre, 36, 36);
}

void drawHalo(QPainter& p)
{
    // A translucent glow reaching past the card's corner into the transparent margin.
    QRadialGradient glow(QPointF(482, 344), 54);
    glow.setColorAt(0.0, QColor(255, 200, 80, 200));
    glow.setColorAt(1.0, QColor(255, 160, 40, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(QPointF(482, 344), 54, 54);
}

void drawText(QPainter& p)
{
    p.setPen(QColor(245, 250, 255));
    p.setFont(font("DejaVu Sans", 58, QFont::Bold));
    p.drawText(QPointF(kCard.left() + 40, kCard.top() + 100), QStringLiteral("Kodrel"));

    p.setPen(QColor(200, 230, 240));
    p.setFont(font("WenQuanYi Micro Hei", 24, QFont::Normal));
    p.drawText(QPointF(kCard.left() + 42, kCard.top() + 146), QStringLiteral("汇编语句 ⇄ 机器码"));

    const QRectF codePanel(kCard.left() + 36, kCard.top() + 176, 330, 118);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 90));
    p.drawRoundedRect(codePanel, 10, 10);

    p.setFont(font("DejaVu Sans Mono", 17, QFont::Normal));
    const char* const lines[] = {"push ebp      55", "mov ebp,esp   8B EC", "sub esp,8     83 EC 08"};
    qreal y = codePanel.top() + 32;
    for (const char* line : lines) {
        p.setPen(QColor(140, 240, 190));
        p.drawText(QPointF(codePanel.left() + 16, y), QString::fromLatin1(line));
        y += 32;
    }

    p.setPen(QColor(220, 235, 245));
    p.setFont(font("DejaVu Sans", 14, QFont::Normal));
    p.drawText(QPointF(kCard.left() + 40, kCard.bottom() - 22),
               QStringLiteral("x86-32 · double-click to close"));
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: draw_about_picture OUTPUT.png\n");
        return 2;
    }

    QImage picture(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    drawShadow(painter);
    drawCard(painter);
    drawGlassBand(painter);
    drawHalo(painter);
    drawHole(painter);
    drawText(painter);
    painter.end();

    if (!picture.convertToFormat(QImage::Format_RGBA8888).save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "draw_about_picture: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
