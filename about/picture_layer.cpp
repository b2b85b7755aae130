/*
 * Helpers that showPicture calls in turn: the signature check before decoding, the opacity from
 * alpha, the layer painted at the window's size, the mask from that layer and the centred place.
 */
#include "picture_layer.h"

#include <QPainter>

#include <array>
#include <vector>

bool hasPngSignature(QByteArrayView picture)
{
    static constexpr std::array<char, 8> kSignature{'\x89', 'P', 'N', 'G', '\r', '\n', '\x1a', '\n'};
    return picture.size() >= qsizetype(kSignature.size())
        && picture.first(kSignature.size()) == QByteArrayView(kSignature.data(), kSignature.size());
}

std::uint8_t constantOpacity(std::uint32_t alpha)
{
    // Only exactly 0 means opaque: alpha 0x100 keeps its low byte 0 and gives a fully transparent
    // layer.
    return alpha == 0 ? 255 : std::uint8_t(alpha & 0xFF);
}

QPoint centredPosition(QSize screenSize, QSize layerSize)
{
    // Example: a screen 1920 wide and a layer 479 wide give 960 - 239.5 = 720.5, truncated to 720;
    // a layer wider than the screen gives a negative x.
    const double x = screenSize.width() / 2.0 - layerSize.width() / 2.0;
    const double y = screenSize.height() / 2.0 - layerSize.height() / 2.0;
    return {int(x), int(y)};
}

QImage composeLayer(const QImage& picture, QSize layerSize, std::uint8_t opacity)
{
    QImage layer(layerSize, QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    QPainter painter(&layer);
    painter.setOpacity(opacity / 255.0);
    // The picture keeps its own size, so where layerSize is larger the rest stays transparent and
    // where it is smaller the picture is clipped.
    painter.drawImage(QRect(QPoint(0, 0), picture.size()), picture);
    return layer;
}

QRegion visibleRegion(const QImage& layer)
{
    const QImage argb = layer.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // One rectangle per run of visible pixels in a row: rows top to bottom, runs left to right,
    // the banded order that QRegion takes as it is.
    std::vector<QRect> runs;
    for (int y = 0; y < argb.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width();) {
            if (qAlpha(row[x]) == 0) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < argb.width() && qAlpha(row[x]) != 0)
                ++x;
            runs.emplace_back(start, y, x - start, 1);
        }
    }
    QRegion region;
    region.setRects(runs.data(), int(runs.size()));
    return region;
}
