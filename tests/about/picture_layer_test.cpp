/*
 * Checks, one function at a time, the helpers behind the about picture's layer: the PNG signature
 * test, the opacity taken from an alpha value, the centred place of a layer, composing a picture
 * into a larger layer, and the region of pixels not fully transparent.
 */
#include "about/picture_layer.h"

#include "embedded_picture.h"

#include <gtest/gtest.h>

namespace {

TEST(PictureLayerTest, PngSignature)
{
    const QByteArray png = embeddedPicture();
    // Eight bytes is the shortest input accepted: the first eight of the real picture pass, seven
    // fail, and one byte changed within the eight fails.
    const struct {
        QByteArray bytes;
        bool isPng;
    } cases[] = {
        {png, true},
        {png.first(8), true},
        {png.first(7), false},
        {QByteArray(), false},
        {QByteArray::fromHex("ffd8ffe000104a46494600010100000100010000"), false}, // JPEG start
        {QByteArray::fromHex("89504e470d0a1a00"), false}, // last byte differs
        {QByteArray("\x89PNG\n\r\x1a\n", 8), false},       // line ends swapped
    };
    for (const auto& c : cases)
        EXPECT_EQ(hasPngSignature(c.bytes), c.isPng) << c.bytes.left(8).toHex().constData();
}

TEST(PictureLayerTest, ConstantOpacityIsTheLowByteAndZeroMeansOpaque)
{
    // Only an alpha of exactly 0 gives 255; otherwise the low byte is taken as it is, so 0x100
    // gives 0, 0x1FF gives 255 and 0xFFFFFF80 gives 0x80.
    const std::pair<std::uint32_t, int> cases[] = {
        {0, 255}, {1, 1}, {128, 128}, {255, 255}, {0x1FF, 255}, {0x100, 0}, {0xFFFFFF80, 0x80},
    };
    for (const auto& [alpha, opacity] : cases)
        EXPECT_EQ(constantOpacity(alpha), opacity) << alpha;
}

TEST(PictureLayerTest, CentredPositionTruncatesTowardZero)
{
    // Each expected point is half the size difference cut toward zero: 1920−549 = 1371 gives 685,
    // and 800−1000 = −200 gives −100 for a layer larger than the screen.
    const struct {
        QSize screen, layer;
        QPoint expected;
    } cases[] = {
        {{1920, 1080}, {549, 405}, {685, 337}},
        {{1920, 1080}, {1920, 1080}, {0, 0}},
        {{801, 601}, {548, 400}, {126, 100}},
        {{100, 100}, {101, 103}, {0, -1}},  // -0.5 becomes 0 and -1.5 becomes -1, not -1 and -2
        {{800, 600}, {1000, 700}, {-100, -50}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(centredPosition(c.screen, c.layer), c.expected)
            << c.layer.width() << "x" << c.layer.height();
}

TEST(PictureLayerTest, LayerBeyondThePictureIsTransparent)
{
    QImage picture(2, 2, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    // The 2×2 picture sits at the layer's top left, so (1,1) is inside it while (2,0) and (0,2)
    // lie one column or one row beyond it.
    const QImage layer = composeLayer(picture, QSize(4, 3), 255);
    ASSERT_EQ(layer.size(), QSize(4, 3));
    EXPECT_EQ(layer.pixel(1, 1), qRgba(255, 0, 0, 255));
    EXPECT_EQ(qAlpha(layer.pixel(2, 0)), 0);
    EXPECT_EQ(qAlpha(layer.pixel(0, 2)), 0);
}

TEST(PictureLayerTest, VisibleRegionIsEveryPixelThatIsNotFullyTransparent)
{
    const int alphas[3][5] = {
        {0, 10, 255, 0, 0},
        {0, 0, 0, 0, 0},
        {255, 255, 0, 1, 1},
    };
    QImage layer(5, 3, QImage::Format_ARGB32);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            layer.setPixel(x, y, qRgba(0, 0, 0, alphas[y][x]));
    const QRegion region = visibleRegion(layer);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            EXPECT_EQ(region.contains(QPoint(x, y)), alphas[y][x] != 0) << x << "," << y;
    // Row 1 has no visible pixel, yet the bounding box spans all three rows because rows 0 and 2
    // have some.
    EXPECT_EQ(region.boundingRect(), QRect(0, 0, 5, 3));

    QImage transparent(4, 4, QImage::Format_ARGB32_Premultiplied);
    transparent.fill(Qt::transparent);
    EXPECT_TRUE(visibleRegion(transparent).isEmpty());
}

} // namespace
