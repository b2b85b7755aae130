#pragma once
// The arithmetic of a layered picture: what counts as a PNG, the constant opacity, where the
// layer goes on the screen and the premultiplied image that the window shows.
#include <QByteArrayView>
#include <QImage>
#include <QPoint>
#include <QRegion>
#include <QSize>

#include <cstdint>

// True when picture starts with the 8-byte PNG signature.
bool hasPngSignature(QByteArrayView picture);

// The constant opacity given as alpha: its low 8 bits, or 255 when alpha is 0.
std::uint8_t constantOpacity(std::uint32_t alpha);

// The top-left corner that centres a layer of layerSize on a screen of screenSize: each half
// difference computed in floating point and truncated toward zero.
QPoint centredPosition(QSize screenSize, QSize layerSize);

// A transparent premultiplied layer of layerSize with picture drawn at (0, 0) in its own size,
// every pixel's alpha scaled by opacity / 255.
QImage composeLayer(const QImage& picture, QSize layerSize, std::uint8_t opacity);

// The pixels of layer that are not fully transparent: the part of the window that is drawn and
// that takes the mouse, as on a desktop with layered windows.
QRegion visibleRegion(const QImage& layer);
