// SPDX-License-Identifier: GPL-3.0-or-later
#include "editorprobe.h"
#include "freememory.h"
#include "kerboserverfixture.h"
#include "kerboservice.h"
#include "kerbosettings.h"
#include "settingsdialog.h"
#include "urldialog.h"

#include <QFile>
#include <QScreen>
#include <QStandardPaths>
#include <QtTest>

#include <memory>

// Kerbo spends its life in the tray between captures: whatever a capture needed the size of the
// screen (the grab, the layers, the editor's window, the result) must be gone once the picture
// has been uploaded and the address dialog closed.
class TestCaptureMemory : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void captureUploadAndCloseGiveTheMemoryBack();

private:
    // The process's resident set in bytes, as the system counts it.
    static qint64 residentBytes();
    void captureAnnotateAndUpload(const EditorProbe& editor);

    KerboServerFixture m_server;
    std::unique_ptr<MainWindow> m_window;
    int m_uploads = 0;
};

namespace {
const QString user = "memory@example.org";
const QString password = "give it back";
} // namespace

void TestCaptureMemory::initTestCase()
{
    Q_INIT_RESOURCE(kerbo);
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(QGuiApplication::platformName() == "xcb");
    QVERIFY2(m_server.start(), qPrintable(m_server.log()));
    QVERIFY(m_server.addUser(user, password, 0));
}

void TestCaptureMemory::cleanupTestCase()
{
    m_window.reset();
    m_server.stop();
}

qint64 TestCaptureMemory::residentBytes()
{
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong() * 1024;
    return -1;
}

void TestCaptureMemory::captureAnnotateAndUpload(const EditorProbe& editor)
{
    editor.captureScreen();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    QTRY_COMPARE(m_window->geometry(), QGuiApplication::primaryScreen()->geometry());
    // Every drawing layer gets its picture.
    editor.drag(QPoint(100, 100), QPoint(300, 250));
    for (const char* tool : {"lineBtn", "shapeBtn", "textBtn"}) {
        editor.click(tool);
        editor.drag(QPoint(400, 300), QPoint(600, 420));
    }
    QTest::keyClick(editor.canvas(), Qt::Key_Escape, Qt::ShiftModifier);

    UrlDialog* address = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* found = qobject_cast<UrlDialog*>(widget))
            address = found;
    QVERIFY(address);
    QTRY_VERIFY_WITH_TIMEOUT(address->isVisible(), 20000);
    ++m_uploads;
    QTest::keyClick(address, Qt::Key_Escape);
    QTRY_VERIFY(!address->isVisible());
}

void TestCaptureMemory::captureUploadAndCloseGiveTheMemoryBack()
{
    KerboService::instance()->setBaseUrl(m_server.baseUrl());
    // A returning user: the account is stored, so start-up asks for nothing.
    KerboSettings::instance()->setUsername(user);
    KerboSettings::instance()->setPassword(SettingsDialog::passwordDigest(password));
    m_window = std::make_unique<MainWindow>();
    const EditorProbe editor(m_window.get());

    // The upload dialog builds its widgets at its first use; built now, they count as the
    // program's and not as what a capture leaves behind.
    qobject_cast<UploadDialog*>(EditorProbe::topLevel(QStringLiteral("UploadDialog")))
        ->ensureBuilt();
    // In the tray and settled, with what was freed on the way handed back, so the figure
    // before is as low as it gets.
    QTest::qWait(200);
    FreeMemory::returnToSystem();
    const qint64 before = residentBytes();
    QVERIFY(before > 0);

    // What the first use of the network, the encoder and the dialogs costs stays; a single
    // picture of the screen kept anywhere would not fit in it.
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    const qint64 frame = qint64(screen.width()) * screen.height() * 4;
    const qint64 allowance = 6 << 20;
    QVERIFY2(frame > allowance, "the test screen is too small to tell");
    for (int captures : {1, 3}) {
        while (m_uploads < captures)
            captureAnnotateAndUpload(editor);
        if (QTest::currentTestFailed())
            return;
        // The hidden editor keeps its window for a few seconds, for a next capture; after
        // that, nothing the size of the screen is left.
        qint64 after = residentBytes();
        QTRY_VERIFY_WITH_TIMEOUT((after = residentBytes()) - before < allowance,
                                 EditorWindow::WindowKeptMs + 20000);
        qInfo("resident before %.1f MiB, after %d capture(s) %.1f MiB (a frame is %.1f MiB)",
              before / 1048576.0, captures, after / 1048576.0, frame / 1048576.0);
    }
}

QTEST_MAIN(TestCaptureMemory)
#include "tst_capturememory_x11.moc"
