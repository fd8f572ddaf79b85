// SPDX-License-Identifier: GPL-3.0-or-later
#include "editorprobe.h"

#include <QPainter>
#include <QProcess>
#include <QScreen>
#include <QtTest>

#include <memory>

static void initKerboResources()
{
    Q_INIT_RESOURCE(kerbo);
}

// A window of four solid quadrants, placed on the X screen past the window manager, so that
// its pixels sit exactly where the test says. The quadrants catch a shifted or mirrored grab.
class PatternWindow : public QWidget
{
public:
    static constexpr QRgb topLeft = 0xffc01020;
    static constexpr QRgb topRight = 0xff10c040;
    static constexpr QRgb bottomLeft = 0xff2040d0;
    static constexpr QRgb bottomRight = 0xffe0c010;

    explicit PatternWindow(const QRect& geometry)
        : QWidget(nullptr, Qt::X11BypassWindowManagerHint | Qt::FramelessWindowHint)
    {
        setGeometry(geometry);
    }

    // The colour the pattern shows at a point of the screen.
    QRgb colourAt(const QPoint& screenPoint) const
    {
        const QPoint p = screenPoint - geometry().topLeft();
        const bool right = p.x() >= width() / 2;
        const bool bottom = p.y() >= height() / 2;
        return bottom ? (right ? bottomRight : bottomLeft) : (right ? topRight : topLeft);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        const int w = width() / 2;
        const int h = height() / 2;
        painter.fillRect(0, 0, w, h, QColor::fromRgb(topLeft));
        painter.fillRect(w, 0, width() - w, h, QColor::fromRgb(topRight));
        painter.fillRect(0, h, w, height() - h, QColor::fromRgb(bottomLeft));
        painter.fillRect(w, h, width() - w, height() - h, QColor::fromRgb(bottomRight));
    }
};

class TestMainWindowX11 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void screenCaptureHoldsWhatWasOnTheScreen();
    void regionCaptureKeepsOnlyTheCrop();
    void cancelledCropGivesTheWholeScreen();
    void escapeFromTheKeyboardLeavesTheEditor();
    void editorIsNotMarkedModal();

private:
    EditorProbe probe() const { return EditorProbe(m_window.get()); }
    static QImage screen() { return QGuiApplication::primaryScreen()->grabWindow(0).toImage(); }
    void waitForEditor();
    void verifyPatternIn(const QImage& picture, const QPoint& offset, const QRect& area);

    std::unique_ptr<MainWindow> m_window;
    std::unique_ptr<PatternWindow> m_pattern;
};

static const QRect patternRect(400, 300, 240, 160);

void TestMainWindowX11::initTestCase()
{
    initKerboResources();
    QVERIFY(QGuiApplication::platformName() == "xcb");
}

void TestMainWindowX11::init()
{
    m_pattern = std::make_unique<PatternWindow>(patternRect);
    m_pattern->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_pattern.get()));
    // The X server holds the pattern once its centre reads back from the root window.
    QTRY_COMPARE(screen().pixel(patternRect.center()), m_pattern->colourAt(patternRect.center()));
    m_window = std::make_unique<MainWindow>();
}

void TestMainWindowX11::cleanup()
{
    m_window.reset();
    m_pattern.reset();
}

void TestMainWindowX11::waitForEditor()
{
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    QTRY_COMPARE(m_window->geometry(), QGuiApplication::primaryScreen()->geometry());
}

// Every quadrant of the pattern that lies inside `area` (screen coordinates) is found in the
// picture, whose pixel (0, 0) shows the screen at `offset`.
void TestMainWindowX11::verifyPatternIn(const QImage& picture, const QPoint& offset,
                                        const QRect& area)
{
    const QRect quadrant(0, 0, patternRect.width() / 2, patternRect.height() / 2);
    for (const QPoint& corner :
         {patternRect.topLeft(), patternRect.topLeft() + QPoint(120, 0),
          patternRect.topLeft() + QPoint(0, 80), patternRect.topLeft() + QPoint(120, 80)}) {
        const QRect part = quadrant.translated(corner).intersected(area);
        if (part.isEmpty())
            continue;
        for (const QPoint& p : {part.topLeft(), part.bottomRight(), part.center()})
            QCOMPARE(picture.pixel(p - offset), m_pattern->colourAt(p));
    }
}

void TestMainWindowX11::screenCaptureHoldsWhatWasOnTheScreen()
{
    const EditorProbe editor = probe();
    editor.captureScreen();
    waitForEditor();
    QVERIFY(m_window->isActiveWindow() || QTest::qWaitForWindowActive(m_window.get()));

    const QRect whole = QGuiApplication::primaryScreen()->geometry();
    const QImage picture = editor.canvas()->resultPixmap().toImage();
    QCOMPARE(picture.size(), whole.size());
    verifyPatternIn(picture, QPoint(0, 0), whole);

    // With the pattern gone from the screen, the editor still shows it: it covers the screen
    // with the grabbed picture.
    m_pattern->hide();
    QTRY_COMPARE(screen().pixel(patternRect.center() + QPoint(30, 20)),
                 m_pattern->colourAt(patternRect.center() + QPoint(30, 20)));
}

void TestMainWindowX11::regionCaptureKeepsOnlyTheCrop()
{
    const EditorProbe editor = probe();
    editor.captureRegion();
    waitForEditor();
    // A crop across the pattern's middle, taking part of each quadrant.
    const QRect crop(patternRect.left() + 40, patternRect.top() + 30, 200, 100);
    editor.drag(crop.topLeft(), crop.topLeft() + QPoint(crop.width(), crop.height()));
    QTest::keyClick(m_window.get(), Qt::Key_Escape);
    QVERIFY(!m_window->isVisible());

    const QImage picture = editor.handedOver().toImage();
    // The crop's frame line stays out of the picture: a 200 by 100 drag gives 198 by 98.
    const QRect inside = crop.adjusted(1, 1, -1, -1);
    QCOMPARE(picture.size(), inside.size());
    verifyPatternIn(picture, inside.topLeft(), inside);
}

void TestMainWindowX11::cancelledCropGivesTheWholeScreen()
{
    const EditorProbe editor = probe();
    editor.captureRegion();
    waitForEditor();
    editor.drag(patternRect.topLeft() + QPoint(10, 10), patternRect.center());
    editor.click("cropCancelBtn");
    QCOMPARE(editor.disabledTools(), QStringList{"penBtn"});
    editor.click("escButton");
    QVERIFY(!m_window->isVisible());

    const QRect whole = QGuiApplication::primaryScreen()->geometry();
    const QImage picture = editor.handedOver().toImage();
    QCOMPARE(picture.size(), whole.size());
    verifyPatternIn(picture, QPoint(0, 0), whole);
}

void TestMainWindowX11::escapeFromTheKeyboardLeavesTheEditor()
{
    const EditorProbe editor = probe();
    editor.captureScreen();
    waitForEditor();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    // A real key press through the X server, which reaches whatever holds the focus.
    QCOMPARE(QProcess::execute("xdotool", {"key", "Escape"}), 0);
    QTRY_VERIFY(!m_window->isVisible());
}

// The window manager keeps a window marked modal under the tray and the panels.
void TestMainWindowX11::editorIsNotMarkedModal()
{
    probe().captureScreen();
    waitForEditor();
    const auto state = [this] {
        QProcess xprop;
        xprop.start("xprop", {"-id", QString::number(m_window->winId()), "_NET_WM_STATE"});
        xprop.waitForFinished();
        return QString::fromLatin1(xprop.readAllStandardOutput());
    };
    QTRY_VERIFY2(state().contains("_NET_WM_STATE_FULLSCREEN"), qPrintable(state()));
    QVERIFY2(!state().contains("_NET_WM_STATE_MODAL"), qPrintable(state()));
}

QTEST_MAIN(TestMainWindowX11)
#include "tst_mainwindow_x11.moc"
