// SPDX-License-Identifier: GPL-3.0-or-later
#include "../desktop/frontwindow.h"
#include "editorprobe.h"
#include "kerbosettings.h"

#include <QPainter>
#include <QScreen>
#include <QtTest>

#include <memory>

static void initKerboResources()
{
    Q_INIT_RESOURCE(kerbo);
}

namespace {

// The device pixels of a screen as the toolkit's own grab has them.
QImage devicePicture(QScreen* screen)
{
    QImage picture = screen->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
    picture.setDevicePixelRatio(1);
    return picture;
}

QImage withoutRatio(QImage picture)
{
    picture = picture.convertToFormat(QImage::Format_RGB32);
    picture.setDevicePixelRatio(1);
    return picture;
}

// A window over a whole screen, past the window manager, showing a pattern in the screen's
// device pixels that differs from pixel to pixel and from screen to screen.
class PatternWindow : public QWidget
{
public:
    PatternWindow(QScreen* screen, int seed)
        : QWidget(nullptr, Qt::X11BypassWindowManagerHint | Qt::FramelessWindowHint)
    {
        const QSize size = screen->grabWindow(0).size();
        m_pattern = QImage(size, QImage::Format_RGB32);
        for (int y = 0; y < size.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(m_pattern.scanLine(y));
            for (int x = 0; x < size.width(); ++x)
                line[x] = qRgb((x + seed * 40) % 251, y % 239, (x * 5 + y * 11 + seed * 90) % 256);
        }
        m_pattern.setDevicePixelRatio(screen->devicePixelRatio());
        setGeometry(screen->geometry());
    }

    QImage pattern() const { return withoutRatio(m_pattern); }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).drawImage(QPointF(0, 0), m_pattern); }

private:
    QImage m_pattern;
};

} // namespace

// The editor on the desktops users have: several screens side by side, the primary one not
// always at the left, displays scaled by 1.5 or 2. Each run of this test has an X server of its
// own with one such layout.
class TestEditorScreens : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        initKerboResources();
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
        KerboSettings::instance()->setUsername(QStringLiteral("someone@example.com"));
        qInfo("%lld screen(s), ratio %.2f", qint64(QGuiApplication::screens().size()),
              QGuiApplication::primaryScreen()->devicePixelRatio());
    }

    void init()
    {
        m_window = std::make_unique<MainWindow>();
        // These desktops have no tray: Kerbo says how to reach it, and the user puts the
        // notice away before capturing.
        QWidget* notice = nullptr;
        QTRY_VERIFY((notice = EditorProbe::topLevel(QStringLiteral("ReachNotice"))) &&
                    notice->isVisible());
        notice->close();
    }
    void cleanup()
    {
        m_window.reset();
        m_patterns.clear();
    }

    void screens_data()
    {
        QTest::addColumn<int>("index");
        for (int i = 0; i < QGuiApplication::screens().size(); ++i) {
            QScreen* screen = QGuiApplication::screens().at(i);
            QTest::addRow("%s%s", qPrintable(screen->name()),
                          screen == QGuiApplication::primaryScreen() ? " (primary)" : "")
                << i;
        }
    }

    // A capture from the tray covers the screen under the pointer with that screen's picture,
    // every device pixel of it.
    void editorOpensOnTheScreenUnderThePointer_data() { screens_data(); }
    void editorOpensOnTheScreenUnderThePointer()
    {
        QFETCH(int, index);
        showPatterns();
        QScreen* screen = QGuiApplication::screens().at(index);
        pointAt(screen);

        probe().captureScreen();
        QVERIFY(editorShownOn(screen));
        QCOMPARE(m_window->screen(), screen);
        const QImage picture = finishEditing(screen);
        QCOMPARE(picture.size(), m_patterns.at(index)->pattern().size());
        QCOMPARE(picture, m_patterns.at(index)->pattern());
    }

    // A 200 by 100 crop dragged in the editor's logical pixels keeps the 198 by 98 inside its
    // border, in the screen's device pixels.
    void cropIsCutInDevicePixels()
    {
        showPatterns();
        QScreen* screen = QGuiApplication::screens().last();
        const int index = int(QGuiApplication::screens().size()) - 1;
        pointAt(screen);
        probe().captureRegion();
        QVERIFY(editorShownOn(screen));
        probe().drag(QPoint(99, 79), QPoint(299, 179));
        QCOMPARE(probe().canvas()->cropOperation()->rect(), QRect(99, 79, 200, 100));

        const qreal s = screen->devicePixelRatio();
        const QRect kept(qRound(100 * s), qRound(80 * s), qRound(198 * s), qRound(98 * s));
        const QImage picture = finishEditing();
        QCOMPARE(picture.size(), kept.size());
        QCOMPARE(picture, m_patterns.at(index)->pattern().copy(kept));
    }

    // The window in front on the last screen: the crop is its frame in logical pixels and the
    // picture its frame in device pixels, less the crop's one-pixel edge at the top and left.
    void windowCaptureIsTheWindowInFront()
    {
        QScreen* screen = QGuiApplication::screens().last();
        const qreal s = screen->devicePixelRatio();
        const QPoint origin = screen->geometry().topLeft();
        FrontWindow front;
        QVERIFY(openAligned(front, QRect(origin + QPoint(120, 60), QSize(420, 280))));
        const QRect frame = front.placement().frame.translated(-origin);
        QImage before;
        QTRY_VERIFY(hasDrawn(front, before = devicePicture(screen), origin));

        FrontWindow::xdotool({QStringLiteral("key"), QStringLiteral("ctrl+super+w")});
        QVERIFY(editorShownOn(screen));
        const QRect crop = probe().canvas()->cropOperation()->rect();
        QCOMPARE(crop.topLeft(), frame.topLeft() / s);
        QCOMPARE(crop.bottomRight(), (frame.bottomRight() + QPoint(1, 1)) / s);
        const QImage picture = finishEditing();
        QCOMPARE(picture, before.copy(frame.adjusted(qRound(s), qRound(s), 0, 0)));
    }

private:
    EditorProbe probe() const { return EditorProbe(m_window.get()); }

    void showPatterns()
    {
        int seed = 0;
        for (QScreen* screen : QGuiApplication::screens()) {
            auto pattern = std::make_unique<PatternWindow>(screen, seed++);
            pattern->show();
            QVERIFY(QTest::qWaitForWindowExposed(pattern.get()));
            const QImage expected = pattern->pattern();
            QTRY_VERIFY(devicePicture(screen) == expected);
            m_patterns.push_back(std::move(pattern));
        }
    }

    // The pointer to the middle of the screen, in the X server's device pixels.
    static void pointAt(QScreen* screen)
    {
        const QSize device = screen->grabWindow(0).size();
        const QPoint middle =
            screen->geometry().topLeft() + QPoint(device.width(), device.height()) / 2;
        FrontWindow::xdotool({QStringLiteral("mousemove"), QString::number(middle.x()),
                              QString::number(middle.y())});
        QTRY_COMPARE(QGuiApplication::screenAt(QCursor::pos()), screen);
    }

    // Opens the window sized so that its frame's corners lie on whole logical pixels at 1.5 and
    // 2. The frame the window manager adds is learnt from a first window; when that one's size
    // is not aligned, a second one is opened at the aligned size rather than resized, since
    // xlogo goes on showing its drawing for the old size until it gets round to a new one.
    static bool openAligned(FrontWindow& front, const QRect& geometry)
    {
        if (!front.open(geometry))
            return false;
        const FrontWindow::Placement placed = front.placement();
        const auto align = [](int v) { return (6 - v % 6) % 6; };
        const QSize grow(align(placed.frame.width()), align(placed.frame.height()));
        if (grow.isNull())
            return true;
        front.close();
        if (!front.open(QRect(geometry.topLeft(), geometry.size() + grow)))
            return false;
        const QRect frame = front.placement().frame;
        if (frame.width() % 6 != 0 || frame.height() % 6 != 0) {
            qWarning("window frame %dx%d is not aligned", frame.width(), frame.height());
            return false;
        }
        return true;
    }

    // Whether xlogo has drawn its logo yet: until then the X server shows the window's
    // white background alone.
    static bool hasDrawn(const FrontWindow& front, const QImage& picture, const QPoint& origin)
    {
        const QRect client = front.placement().client.translated(-origin);
        for (int y = client.top(); y <= client.bottom(); ++y)
            for (int x = client.left(); x <= client.right(); ++x)
                if (qGray(picture.pixel(x, y)) < 64)
                    return true;
        return false;
    }

    // Checked by the caller with QVERIFY: a capture that never came must stop the test.
    bool editorShownOn(QScreen* screen)
    {
        if (!QTest::qWaitFor([&] { return m_window->isVisible(); }, 10000) ||
            !QTest::qWaitForWindowExposed(m_window.get()))
            return false;
        return QTest::qWaitFor(
            [&] {
                return m_window->geometry() == screen->geometry() && m_window->isActiveWindow();
            },
            10000);
    }

    // By the finish button; the picture that the upload dialog gets.
    // The upload dialog comes up on `screen`, where the user captured, when one is given.
    QImage finishEditing(QScreen* screen = nullptr)
    {
        const QImage picture = withoutRatio(probe().canvas()->resultPixmap().toImage());
        probe().click(QStringLiteral("escButton"));
        QWidget* upload = EditorProbe::topLevel(QStringLiteral("UploadDialog"));
        [&] {
            QTRY_VERIFY(!m_window->isVisible());
            QTRY_VERIFY(upload->isVisible());
            if (screen)
                QTRY_COMPARE(upload->screen(), screen);
        }();
        upload->hide();
        return picture;
    }

    std::unique_ptr<MainWindow> m_window;
    std::vector<std::unique_ptr<PatternWindow>> m_patterns;
};

QTEST_MAIN(TestEditorScreens)
#include "tst_editor_screens_x11.moc"
