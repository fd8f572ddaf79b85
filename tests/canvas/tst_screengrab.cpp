// SPDX-License-Identifier: GPL-3.0-or-later
#include "layermanager.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QWidget>
#include <QtTest>

namespace {
// A window over the whole screen in four known colours, one per quarter.
class Pattern : public QWidget
{
public:
    // Serves both the painting and the check, so the two cannot disagree on a quarter's colour.
    // The centre's own column and row count as right and bottom: on a 1920 by 1080 screen at the
    // origin the centre is 959,539, and 959,0 gets colour 1.
    static QColor colourAt(const QRect& screen, QPoint p)
    {
        const bool right = p.x() >= screen.center().x();
        const bool bottom = p.y() >= screen.center().y();
        static const QColor colours[4] = {QColor(200, 20, 20), QColor(20, 200, 20),
                                          QColor(20, 20, 200), QColor(220, 220, 30)};
        return colours[(bottom ? 2 : 0) + (right ? 1 : 0)];
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        const QRect r = rect();
        const QPoint c = r.center();
        // A QRect made from two points includes both, so this quarter stops one pixel short of the
        // centre and leaves that row and column to the others.
        painter.fillRect(QRect(r.topLeft(), c - QPoint(1, 1)), colourAt(r, r.topLeft()));
        painter.fillRect(QRect(QPoint(c.x(), 0), QPoint(r.right(), c.y() - 1)),
                         colourAt(r, QPoint(c.x(), 0)));
        painter.fillRect(QRect(QPoint(0, c.y()), QPoint(c.x() - 1, r.bottom())),
                         colourAt(r, QPoint(0, c.y())));
        painter.fillRect(QRect(c, r.bottomRight()), colourAt(r, c));
    }
};
} // namespace

class TestScreenGrab : public QObject
{
    Q_OBJECT
private slots:
    void resetGrabsWhatIsOnTheScreen();
};

void TestScreenGrab::resetGrabsWhatIsOnTheScreen()
{
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    Pattern pattern;
    pattern.setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    pattern.setGeometry(screen);
    pattern.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pattern));

    LayerManager canvas;
    canvas.setFixedSize(screen.size());
    // Four points ten pixels in from the corners, and one far enough off the centre to lie clearly
    // in the bottom right quarter.
    const QList<QPoint> probes = {{10, 10},
                                  {screen.width() - 10, 10},
                                  {10, screen.height() - 10},
                                  {screen.width() - 10, screen.height() - 10},
                                  screen.center() + QPoint(40, 40)};
    // Takes a new grab on each call and answers false on a mismatch instead of failing, so that it
    // can be tried again until the time is up.
    const auto grabbedPattern = [&] {
        canvas.resetLayers();
        canvas.setCropRect(QRect());
        canvas.setState(LayerManager::Pen);
        const QImage result = canvas.resultPixmap().toImage();
        // Checked first, so that the probes below lie inside the picture.
        if (result.size() != screen.size()) {
            return false;
        }
        for (const QPoint& p : probes) {
            if (result.pixelColor(p) != Pattern::colourAt(screen, p)) {
                return false;
            }
        }
        return true;
    };
    // The window manager may still be placing the window when it is first exposed.
    QTRY_VERIFY_WITH_TIMEOUT(grabbedPattern(), 10000);
}

QTEST_MAIN(TestScreenGrab)
#include "tst_screengrab.moc"
