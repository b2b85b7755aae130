#include "layered_picture_window.h"

#include "about/picture_layer.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QWidget>

namespace {

// The window's content: a child covering the whole window that puts the layer's pixels, alpha
// included, over the window's transparent background. Mouse events pass through to the window.
class LayerSurface : public QWidget {
    Q_OBJECT
public:
    explicit LayerSurface(QWidget* window) : QWidget(window)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
    }

    void setLayer(QImage layer)
    {
        layer_ = std::move(layer);
        setGeometry(QRect(QPoint(0, 0), layer_.size()));
        raise();
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(0, 0, layer_);
    }

private:
    QImage layer_;
};

LayerSurface& layerSurfaceOf(QWidget* window)
{
    if (auto* surface = window->findChild<LayerSurface*>(QString(), Qt::FindDirectChildrenOnly))
        return *surface;
    // A child made for a window already on the screen stays hidden unless it is shown.
    auto* surface = new LayerSurface(window);
    surface->show();
    return *surface;
}

// Turns window into a frameless window with a transparent background. Changing the flags hides a
// shown window, so it is shown again.
void makeLayered(QWidget* window)
{
    const bool wasVisible = window->isVisible();
    window->setWindowFlag(Qt::FramelessWindowHint);
    window->setAttribute(Qt::WA_TranslucentBackground);
    if (wasVisible)
        window->show();
}

} // namespace

LayeredPictureWindow::LayeredPictureWindow() : imagingToken_(startImaging())
{
}

LayeredPictureWindow::~LayeredPictureWindow()
{
    stopImaging(imagingToken_);
}

bool LayeredPictureWindow::showPicture(QWidget* window, QByteArrayView picture, std::uint32_t alpha) const
{
    if (!hasPngSignature(picture))
        return false;
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!window || !window->isWindow() || !screen || !imagingRunning(imagingToken_))
        return false;
    const QImage image = QImage::fromData(picture, "PNG");
    if (image.isNull())
        return false;

    // The window's own size after the resize is the layer's: the platform may bound it.
    window->resize(image.size());
    const QSize layerSize = window->size();
    QImage layer = composeLayer(image, layerSize, constantOpacity(alpha));
    makeLayered(window);
    // Fully transparent pixels are left out of the window: there the desktop shows through even
    // without a compositing manager, and clicks go to what lies behind.
    window->setMask(visibleRegion(layer));
    layerSurfaceOf(window).setLayer(std::move(layer));
    // The window has no frame now, so its own rectangle is the one to place.
    window->setGeometry(QRect(centredPosition(screen->size(), layerSize), layerSize));
    return true;
}

#include "layered_picture_window.moc"
