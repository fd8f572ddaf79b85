#include "backgroundlayer.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QWidget>

namespace {
BackgroundLayer::Grabber& grabber()
{
    static BackgroundLayer::Grabber function;
    return function;
}
} // namespace

BackgroundLayer::BackgroundLayer(QWidget* canvas)
    : Layer(canvas)
{
    m_pixmap = grabber() ? grabber()() : grabScreen();
    // The stack is composed over this picture, so it must cover the canvas: a failed or
    // smaller grab is filled out with black instead of leaving undefined pixels.
    if (m_pixmap.width() < canvas->width() || m_pixmap.height() < canvas->height() ||
        m_pixmap.hasAlpha()) {
        QPixmap opaque(std::max(m_pixmap.width(), canvas->width()),
                       std::max(m_pixmap.height(), canvas->height()));
        opaque.fill(Qt::black);
        if (!m_pixmap.isNull()) {
            QPainter painter(&opaque);
            painter.drawPixmap(0, 0, m_pixmap);
        }
        m_pixmap = opaque;
    }
    m_drawnRect = m_pixmap.rect();
    m_showOperations = true;
}

BackgroundLayer::~BackgroundLayer() = default;

QString BackgroundLayer::layerName() const
{
    return QStringLiteral("BackgroudLayer");
}

void BackgroundLayer::setGrabber(Grabber function)
{
    grabber() = std::move(function);
}

QPixmap BackgroundLayer::grabScreen()
{
    QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->grabWindow(0) : QPixmap();
}
