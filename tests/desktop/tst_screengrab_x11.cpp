// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QTest>
#include <QWidget>

// Colours and a gradient no two pixels of which agree, so that a shifted, mirrored or
// channel-swapped grab shows.
class PatternWindow : public QWidget
{
public:
    // Bypassing the window manager keeps it from moving or framing the window, so the geometry
    // passed in is where the pattern lies on the screen.
    explicit PatternWindow(const QRect& geometry)
        : QWidget(nullptr, Qt::X11BypassWindowManagerHint | Qt::FramelessWindowHint)
    {
        setGeometry(geometry);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        for (int y = 0; y < height(); ++y) {
            for (int x = 0; x < width(); x += 8)
                painter.fillRect(x, y, 8, 1, QColor(x % 256, y % 256, (x + 3 * y) % 256));
        }
        // Painted after the gradient so that two opposite corners have known plain colours, which
        // the test looks up by position.
        painter.fillRect(0, 0, 20, 20, Qt::red);
        painter.fillRect(width() - 20, height() - 20, 20, 20, Qt::blue);
    }
};

class TestScreenGrabX11 : public QObject
{
    Q_OBJECT

private slots:
    void sameAsTheToolkitsGrab()
    {
        const QRect area(300, 200, 640, 360);
        PatternWindow pattern(area);
        pattern.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pattern));
        QScreen* screen = QGuiApplication::primaryScreen();
        // An exposed window may not have reached the screen yet, so grabs are repeated until the
        // red corner shows at (300, 200).
        QTRY_COMPARE(screen->grabWindow(0).toImage().pixel(area.topLeft()), qRgb(255, 0, 0));

        // The X11 platform gives the picture before it returns.
        QImage fast;
        Platform::instance()->grabScreen(
            screen, this, [&fast](const Platform::Grab& grab) { fast = grab.picture.toImage(); });
        const QImage toolkit = screen->grabWindow(0).toImage();
        QCOMPARE(fast.size(), screen->geometry().size());
        QVERIFY(!fast.hasAlphaChannel());
        // QRect's bottomRight() is the last pixel inside, here (939, 559), which falls in the blue
        // square spanning 920 to 939 and 540 to 559.
        QCOMPARE(fast.pixel(area.bottomRight()), qRgb(0, 0, 255));
        // Both go to one format first, so only pixel values count; the screen must not change
        // between the two grabs.
        QCOMPARE(fast.convertToFormat(QImage::Format_RGB32),
                 toolkit.convertToFormat(QImage::Format_RGB32));
    }
};

QTEST_MAIN(TestScreenGrabX11)
#include "tst_screengrab_x11.moc"
