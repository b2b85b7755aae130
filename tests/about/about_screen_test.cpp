// What the about window puts on a real, composited X display: the picture's pixels blended over
// the window behind it, at the picture's own alpha times the constant opacity.
#include "about/about_window.h"
#include "about/layered_picture_window.h"

#include "embedded_picture.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

const QColor kBackdrop(224, 64, 192);
const QRect kCentredOnFullHd(685, 337, 549, 405);
constexpr int kTolerance = 3; // rounding of the blend on its way through the X server

QImage expectedScreen(int opacity)
{
    QImage expected(kCentredOnFullHd.size(), QImage::Format_RGB32);
    expected.fill(kBackdrop);
    QPainter painter(&expected);
    painter.setOpacity(opacity / 255.0);
    painter.drawImage(0, 0, embeddedImage());
    return expected;
}

// The largest difference of one colour channel between the screen and the expected picture.
int largestDifference(const QImage& screen, const QImage& expected)
{
    int largest = 0;
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x) {
            const QRgb a = screen.pixel(x, y), b = expected.pixel(x, y);
            largest = std::max({largest, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                std::abs(qBlue(a) - qBlue(b))});
        }
    }
    return largest;
}

QImage screenUnder(const QRect& rect)
{
    return QGuiApplication::primaryScreen()->grabWindow(0, rect.x(), rect.y(), rect.width(), rect.height())
        .toImage();
}

TEST(AboutScreenTest, PictureIsBlendedOverWhatLiesBehind)
{
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    ASSERT_EQ(QGuiApplication::primaryScreen()->size(), QSize(1920, 1080));

    QWidget backdrop(nullptr, Qt::FramelessWindowHint);
    backdrop.setGeometry(0, 0, 1920, 1080);
    backdrop.setPalette(QPalette(kBackdrop));
    backdrop.setAutoFillBackground(true);
    backdrop.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&backdrop));

    LayeredPictureWindow painter;
    for (const int opacity : {255, 128}) {
        QPointer<AboutWindow> window = new AboutWindow(painter, embeddedPicture());
        if (opacity != 255) {
            ASSERT_TRUE(painter.showPicture(window, embeddedPicture(), opacity));
        }
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        EXPECT_EQ(window->frameGeometry(), kCentredOnFullHd);

        // The compositing manager draws the screen a moment after the window's own painting.
        const QImage expected = expectedScreen(opacity);
        QImage screen;
        QElapsedTimer waited;
        waited.start();
        do {
            QTest::qWait(100);
            screen = screenUnder(kCentredOnFullHd);
        } while (largestDifference(screen, expected) > kTolerance && waited.elapsed() < 10000);
        screen.save(QStringLiteral(KODREL_ABOUT_SCREENSHOT_DIR "/about_screen_%1.png").arg(opacity));
        EXPECT_LE(largestDifference(screen, expected), kTolerance) << "opacity " << opacity;

        window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(window.isNull());
    }
}

} // namespace
