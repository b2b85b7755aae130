/*
 * Checks the embedded about picture. Its bytes must match the PNG file named at build time, and
 * its image must be 8-bit RGBA holding opaque, half-transparent and fully transparent pixels, so
 * that the blending tests which use it meet every kind of alpha.
 */
#include "embedded_picture.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

TEST(AboutPictureTest, EmbedsThePngFileByteForByte)
{
    QFile file(QStringLiteral(KODREL_ABOUT_PICTURE_PNG));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(embeddedPicture(), file.readAll());
}

TEST(AboutPictureTest, IsAnRgbaPngWithEveryKindOfAlpha)
{
    const QByteArray png = embeddedPicture();
    // IHDR: bit depth 8, colour type 6 (red, green, blue, alpha).
    ASSERT_GT(png.size(), 26);
    EXPECT_EQ(png.at(24), 8);
    EXPECT_EQ(png.at(25), 6);

    // Converted to non-premultiplied ARGB so that qAlpha reads each pixel's own alpha.
    const QImage image = embeddedImage().convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(image.size(), QSize(549, 405));
    bool opaque = false, translucent = false, transparent = false;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const int alpha = qAlpha(image.pixel(x, y));
            opaque |= alpha == 255;
            translucent |= alpha > 0 && alpha < 255;
            transparent |= alpha == 0;
        }
    }
    EXPECT_TRUE(opaque);
    EXPECT_TRUE(translucent);
    EXPECT_TRUE(transparent);
}

} // namespace
