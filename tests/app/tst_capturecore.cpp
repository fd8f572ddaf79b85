// SPDX-License-Identifier: GPL-3.0-or-later
#include "editorprobe.h"
#include "platform.h"

#include <QMessageBox>
#include <QPainter>
#include <QScreen>
#include <QtTest>

#include <memory>

namespace {

// A desktop that answers a grab only when the test says so, as the Wayland portal answers
// once the desktop has written its file: the picture arrives after the request has returned.
class LateDesktop : public Platform
{
public:
    void grabScreen(QScreen*, QObject*, Ready ready) override
    {
        pending = std::move(ready);
        picked = false;
    }
    bool canPickWindow() const override { return true; }
    void grabPickedWindow(QScreen*, QObject*, Ready ready) override
    {
        pending = std::move(ready);
        picked = true;
    }

    // Answers the grab under way, once.
    void answer(const Grab& grab)
    {
        Ready ready = std::move(pending);
        pending = nullptr;
        ready(grab);
    }

    Ready pending;
    bool picked = false;
};

// A picture whose corners tell it apart from any screen.
QPixmap pattern(QSize size)
{
    QPixmap picture(size);
    picture.fill(QColor(40, 120, 200));
    QPainter painter(&picture);
    painter.fillRect(0, 0, 10, 10, Qt::red);
    painter.fillRect(size.width() - 10, size.height() - 10, 10, 10, Qt::green);
    return picture;
}

QMessageBox* messageBox()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible())
            return box;
    return nullptr;
}

} // namespace

// One capture through the shell when the desktop takes its time: the picture the platform
// hands over is the one the editor shows and the upload dialog gets, and a grab that brings
// no picture opens no editor.
class TestCaptureCore : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { Q_INIT_RESOURCE(kerbo); }
    void init();
    void cleanup();

    void pictureArrivesAfterTheRequest();
    void noPictureNoEditor_data();
    void noPictureNoEditor();
    void pickedWindowIsTheWholePicture();

private:
    EditorProbe probe() const { return EditorProbe(m_window.get()); }
    static QSize screenSize() { return QGuiApplication::primaryScreen()->geometry().size(); }

    LateDesktop* m_desktop = nullptr;
    std::unique_ptr<MainWindow> m_window;
};

void TestCaptureCore::init()
{
    auto desktop = std::make_unique<LateDesktop>();
    m_desktop = desktop.get();
    Platform::setInstanceForTesting(std::move(desktop));
    m_window = std::make_unique<MainWindow>();
    // The first start's settings dialog plays no part here.
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget != m_window.get())
            widget->hide();
}

void TestCaptureCore::cleanup()
{
    m_window.reset();
    if (QMessageBox* box = messageBox())
        box->close();
    Platform::setInstanceForTesting(nullptr);
}

void TestCaptureCore::pictureArrivesAfterTheRequest()
{
    probe().captureScreen();
    QVERIFY(m_desktop->pending);
    QVERIFY(!m_window->isVisible());

    const QPixmap picture = pattern(screenSize());
    m_desktop->answer({picture, QString(), false});
    QVERIFY(m_window->isVisible());
    QCOMPARE(probe().disabledTools(), QStringList{"penBtn"});

    probe().click("escButton");
    QVERIFY(!m_window->isVisible());
    QCOMPARE(EditorProbe::handedOver().toImage().convertToFormat(QImage::Format_RGB32),
             picture.toImage().convertToFormat(QImage::Format_RGB32));
}

void TestCaptureCore::noPictureNoEditor_data()
{
    QTest::addColumn<QString>("error");
    QTest::addColumn<bool>("cancelled");
    QTest::addColumn<QString>("told");
    QTest::newRow("the user said no") << QString() << true << QString();
    QTest::newRow("the desktop failed")
        << "The desktop portal gave no picture." << false << "Kerbo could not take a screenshot.";
}

void TestCaptureCore::noPictureNoEditor()
{
    QFETCH(QString, error);
    QFETCH(bool, cancelled);
    QFETCH(QString, told);

    probe().captureRegion();
    m_desktop->answer({QPixmap(), error, cancelled});
    QVERIFY(!m_window->isVisible());
    QMessageBox* box = messageBox();
    QCOMPARE(box ? box->text() : QString(), told);
    // What happened and what to do, as the desktop's part said it.
    QCOMPARE(box ? box->informativeText() : QString(), error);

    // The next capture runs as ever.
    if (box)
        box->close();
    probe().captureRegion();
    m_desktop->answer({pattern(screenSize()), QString(), false});
    QVERIFY(m_window->isVisible());
    QCOMPARE(probe().disabledTools(), QStringList{"cropBtn"});
}

void TestCaptureCore::pickedWindowIsTheWholePicture()
{
    // The offscreen desktop does not say where its window in front is: the user picks one in
    // the desktop's dialog, and its picture is preset as the crop.
    m_window->startCapture(CaptureKind::Window);
    QVERIFY(m_desktop->picked);
    const QPixmap window = pattern(QSize(300, 200));
    m_desktop->answer({window, QString(), false});
    QVERIFY(m_window->isVisible());
    QVERIFY(probe().cropInForce());
    QCOMPARE(probe().disabledTools(), QStringList{"penBtn"});

    probe().click("escButton");
    const QImage handed = EditorProbe::handedOver().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(handed.size(), window.size());
    QCOMPARE(handed, window.toImage().convertToFormat(QImage::Format_RGB32));
}

QTEST_MAIN(TestCaptureCore)
#include "tst_capturecore.moc"
