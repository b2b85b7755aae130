/*
 * Tests the about window and the object that paints a picture into a top-level window. They cover
 * placement centred on a 1920 x 1080 screen, the mask, scaling by a constant opacity, and refusal
 * of pictures that are no decodable PNG. They also cover closing on a double click, the imaging
 * session's lifetime and the main window's about button. The fixture asserts the screen size
 * because every expected rectangle is derived from it, and it deletes any about window a test
 * leaves open.
 */
#include "about/about_window.h"
#include "about/imaging_session.h"
#include "about/layered_picture_window.h"
#include "app/main_window.h"
#include "app/program_objects.h"

#include "embedded_picture.h"

#include <QApplication>
#include <QBuffer>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>

namespace {

// The 549 x 405 picture centred: (1920 - 549) / 2 = 685 and (1080 - 405) / 2 = 337, each half
// rounded down.
const QRect kCentredOnFullHd(685, 337, 549, 405);

QList<AboutWindow*> openAboutWindows()
{
    QList<AboutWindow*> windows;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* about = qobject_cast<AboutWindow*>(widget))
            windows.append(about);
    return windows;
}

// The two marks the picture object leaves on a window it has taken: no frame and a see-through
// background.
bool isLayered(const QWidget& window)
{
    return window.windowFlags().testFlag(Qt::FramelessWindowHint)
        && window.testAttribute(Qt::WA_TranslucentBackground);
}

class AboutWindowTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(QGuiApplication::primaryScreen()->size(), QSize(1920, 1080));
    }
    // Deletes each about window still open, so that none outlives its test and is counted by
    // openAboutWindows in a later one.
    void TearDown() override { qDeleteAll(openAboutWindows()); }

    LayeredPictureWindow painter;
};

TEST_F(AboutWindowTest, ShowsThePictureCentredOnTheScreen)
{
    auto* window = new AboutWindow(painter, embeddedPicture());
    EXPECT_EQ(window->geometry(), kCentredOnFullHd);
    EXPECT_TRUE(isLayered(*window));
    EXPECT_TRUE(window->windowTitle().isEmpty());
    EXPECT_EQ(window->parentWidget(), nullptr);
    // The round cut-out of the picture and its transparent corner are not part of the window.
    EXPECT_TRUE(window->mask().contains(QPoint(270, 200)));
    EXPECT_FALSE(window->mask().contains(QPoint(448, 88)));
    EXPECT_FALSE(window->mask().contains(QPoint(0, 0)));

    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    EXPECT_EQ(window->geometry(), kCentredOnFullHd);
}

TEST_F(AboutWindowTest, ConstantOpacityScalesEveryPixelsAlpha)
{
    const QImage original = embeddedImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const std::optional<std::uint32_t> noAlpha;
    const struct {
        std::optional<std::uint32_t> alpha;
        int opacity;
    } cases[] = {{noAlpha, 255}, {0, 255}, {128, 128}, {0x1FF, 255}};
    for (const auto& c : cases) {
        QWidget window;
        ASSERT_TRUE(c.alpha ? painter.showPicture(&window, embeddedPicture(), *c.alpha)
                            : painter.showPicture(&window, embeddedPicture()));
        const QImage shown = window.grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        ASSERT_EQ(shown.size(), original.size());
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                // A pixel of alpha 200 at opacity 128, for example, is expected at 200 * 128 /
                // 255, about 100.4, within one step.
                const double expected = qAlpha(original.pixel(x, y)) * c.opacity / 255.0;
                ASSERT_NEAR(qAlpha(shown.pixel(x, y)), expected, 1.0)
                    << "opacity " << c.opacity << " at " << x << "," << y;
            }
        }
    }
}

TEST_F(AboutWindowTest, RefusedPictureLeavesTheWindowAsItIs)
{
    const QByteArray png = embeddedPicture();
    const std::pair<const char*, QByteArray> cases[] = {
        {"JPEG", QByteArray::fromHex("ffd8ffe000104a4649460001010000010001000000ffdb")},
        {"7 bytes", png.first(7)},
        {"empty", QByteArray()},
        {"PNG signature, no image", png.first(40)},
    };
    for (const auto& [name, picture] : cases) {
        AboutWindow* window = new AboutWindow(painter, picture);
        EXPECT_FALSE(painter.showPicture(window, picture)) << name;
        // The window keeps the place and size it had before the refused picture, and gets neither
        // mark of a layered window.
        EXPECT_EQ(window->pos(), QPoint(50, 50)) << name;
        EXPECT_EQ(window->size(), QSize(478, 236)) << name;
        EXPECT_FALSE(isLayered(*window)) << name;
    }
}

TEST_F(AboutWindowTest, OnlyTopLevelWindowsTakeAPicture)
{
    QWidget window;
    auto* child = new QWidget(&window);
    child->setGeometry(5, 5, 20, 20);
    EXPECT_FALSE(painter.showPicture(child, embeddedPicture()));
    EXPECT_EQ(child->geometry(), QRect(5, 5, 20, 20));
    // A null window is refused as well.
    EXPECT_FALSE(painter.showPicture(nullptr, embeddedPicture()));
}

TEST_F(AboutWindowTest, AShownWindowStaysShownAndTakesANewPicture)
{
    QWidget window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ASSERT_TRUE(painter.showPicture(&window, embeddedPicture()));
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.geometry(), kCentredOnFullHd);

    QImage small(10, 6, QImage::Format_ARGB32);
    small.fill(QColor(0, 0, 255, 100));
    QByteArray smallPng;
    {
        QBuffer buffer(&smallPng);
        ASSERT_TRUE(small.save(&buffer, "PNG"));
    }
    ASSERT_TRUE(painter.showPicture(&window, smallPng));
    EXPECT_TRUE(window.isVisible());
    // The 10 x 6 picture is centred the same way: (1920 - 10) / 2 = 955 and (1080 - 6) / 2 = 537.
    EXPECT_EQ(window.geometry(), QRect(955, 537, 10, 6));
    const QImage shown = window.grab().toImage();
    ASSERT_EQ(shown.size(), QSize(10, 6));
    // At full opacity the picture's own alpha, 100, reaches the window unchanged.
    EXPECT_EQ(qAlpha(shown.pixel(9, 5)), 100);
}

TEST_F(AboutWindowTest, DoubleClickClosesTheWindow)
{
    QPointer<AboutWindow> window = new AboutWindow(painter, embeddedPicture());
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    // Through the platform window, so the click meets the picture covering the window first.
    QTest::mouseDClick(window->windowHandle(), Qt::LeftButton, {}, QPoint(270, 200));
    // The double click leads to a deferred delete, and delivering the posted events here is what
    // lets the QPointer become null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
}

TEST(ImagingSessionTest, ThePictureObjectOwnsTheSession)
{
    // Each picture object starts its own session with a non-zero token and ends it when destroyed.
    ImagingToken token = 0;
    {
        LayeredPictureWindow first;
        LayeredPictureWindow second;
        token = first.imagingToken();
        EXPECT_NE(token, 0u);
        EXPECT_NE(second.imagingToken(), token);
        EXPECT_TRUE(imagingRunning(token));
    }
    EXPECT_FALSE(imagingRunning(token));
    stopImaging(token); // a second stop does nothing
    // Token 0 never counts as running.
    EXPECT_FALSE(imagingRunning(0));
}

TEST(AboutButtonTest, EachClickOpensTheWindowWithAFreshCopyOfThePicture)
{
    ProgramObjects objects;
    MainWindow mainWindow(objects);

    mainWindow.aboutButton->click();
    const QByteArray first = objects.aboutPictureCopy();
    EXPECT_EQ(first, embeddedPicture());
    // The copy is a separate buffer, not the program's static bytes.
    EXPECT_NE(first.constData(), reinterpret_cast<const char*>(aboutPicture));

    mainWindow.aboutButton->click();
    EXPECT_EQ(objects.aboutPictureCopy(), embeddedPicture());
    EXPECT_NE(objects.aboutPictureCopy().constData(), first.constData());
    EXPECT_TRUE(first.isDetached()) << "the program still holds the earlier copy";

    const QList<AboutWindow*> windows = openAboutWindows();
    ASSERT_EQ(windows.size(), 2);
    for (const AboutWindow* window : windows) {
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(window->geometry(), kCentredOnFullHd);
    }
    qDeleteAll(windows);

    const ImagingToken token = objects.pictureObject().imagingToken();
    // The exit step drops the held copy and ends the picture object's imaging session.
    objects.exitStep();
    EXPECT_TRUE(objects.aboutPictureCopy().isNull());
    EXPECT_FALSE(imagingRunning(token));
}

} // namespace
