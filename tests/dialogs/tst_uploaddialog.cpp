// SPDX-License-Identifier: GPL-3.0-or-later
#include "kerbosettings.h"
#include "modalcatcher.h"
#include "uploaddialog.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

// What the upload dialog does without the service: the preview, Save as and the clipboard.
class TestUploadDialog : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this once, then init() and cleanup() around each test and each row of its
    // _data() table, so a row starts with a new dialog and catcher.
    void initTestCase();
    void init();
    void cleanup();
    void previewShowsTheWholePicture_data();
    void previewShowsTheWholePicture();
    void saveProposesNameInLastFolder_data();
    void saveProposesNameInLastFolder();
    void saveWritesPngAndRemembersFolder_data();
    void saveWritesPngAndRemembersFolder();
    void cancelledSaveChangesNothing();
    void failedSaveIsReportedAndFolderKept();
    void copyPutsThePictureOnTheClipboard();
    void nullPictureIsNotSavedOrCopied();
    void hiddenDialogLetsGoOfThePicture();
    void tabLeavesTheDescription();

private:
    // Looks the button up by object name. A renamed widget still compiles and shows up here as a
    // null pointer at run time.
    QPushButton* button(const char* name) const { return m_dialog->findChild<QPushButton*>(name); }
    static QPixmap picture(int width, int height, QColor colour = Qt::red);
    // Tells by trying, not by reading permission bits, whether this process can create a file in
    // the folder.
    static bool canCreateFileIn(const QString& folder);

    // Made in init() and deleted in cleanup(); the dialog and the catcher belong to one test row.
    UploadDialog* m_dialog = nullptr;
    ModalCatcher* m_catcher = nullptr;
    // Lives for the whole run and stands for "the folder used last time". No test saves a picture
    // into it.
    QTemporaryDir m_dir;
};

QPixmap TestUploadDialog::picture(int width, int height, QColor colour)
{
    // A new pixmap has undefined content until it is filled.
    QPixmap pixmap(width, height);
    pixmap.fill(colour);
    return pixmap;
}

bool TestUploadDialog::canCreateFileIn(const QString& folder)
{
    QFile probe(folder + "/probe");
    // An actual open is the test that also holds for root, whom the permission bits do not stop.
    if (!probe.open(QIODevice::WriteOnly))
        return false;
    probe.remove();
    return true;
}

void TestUploadDialog::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    // A failure here keeps Qt Test from running the tests at all.
    QVERIFY(m_dir.isValid());
}

void TestUploadDialog::init()
{
    // The settings are one object shared by the whole process, so a folder remembered by an
    // earlier test would otherwise show up in this one.
    KerboSettings::instance()->setSaveDialogPath(QString());
    m_dialog = new UploadDialog;
    // Comes before the tests look up children by name, several of them without showing the dialog.
    m_dialog->ensureBuilt();
    m_catcher = new ModalCatcher;
}

void TestUploadDialog::cleanup()
{
    // Reverse order of init(). This also runs after a test that returned early on a failed check,
    // so the tests need no clean-up of their own for these two.
    delete m_catcher;
    delete m_dialog;
}

// The points sit within two pixels of the edges. The wide picture covers rows 65 to 131, so 66 and
// 130 are inside, 63 and 133 outside; were it centred, it would begin at row 82 and row 66 would
// fail. The tall one covers columns 85 to 141 in the same way. The nearly square one would need
// 1000 * 271 / 1050 = 258 rows, more than the 231 there are, and is expected to reach both
// corners, which leaves no outside points.
void TestUploadDialog::previewShowsTheWholePicture_data()
{
    QTest::addColumn<QSize>("size");
    // Points of the 271 by 231 preview that show the picture, and points that show the
    // background.
    QTest::addColumn<QList<QPoint>>("inside");
    QTest::addColumn<QList<QPoint>>("outside");

    // 400x100 spans the width, 67 rows high, (231 - 67) / 2.5 = 65 rows down.
    QTest::newRow("wide") << QSize(400, 100) << QList<QPoint>{{0, 66}, {270, 130}}
                          << QList<QPoint>{{135, 63}, {135, 133}};
    // 100x400 spans the height, 57 columns wide, (271 - 57) / 2.5 = 85 columns in.
    QTest::newRow("tall") << QSize(100, 400) << QList<QPoint>{{86, 0}, {140, 230}}
                          << QList<QPoint>{{83, 115}, {143, 115}};
    // Barely wider than tall: spans the width and is kept inside the preview's height.
    QTest::newRow("nearly square")
        << QSize(1050, 1000) << QList<QPoint>{{0, 0}, {270, 230}} << QList<QPoint>{};
}

void TestUploadDialog::previewShowsTheWholePicture()
{
    QFETCH(QSize, size);
    QFETCH(QList<QPoint>, inside);
    QFETCH(QList<QPoint>, outside);

    m_dialog->setScreenshot(picture(size.width(), size.height()));
    auto* label = m_dialog->findChild<QLabel*>("previewLabel");
    const QImage preview = label->pixmap().toImage();
    QCOMPARE(preview.size(), QSize(271, 231));
    // The bars beside the picture are compared with the application's window colour, so the test
    // holds under any theme whose window colour is not red.
    const QColor background = QPalette().color(QPalette::Current, QPalette::Window);
    // Scaling a single colour gives that same colour, so an exact comparison works.
    for (const QPoint& point : inside)
        QCOMPARE(preview.pixelColor(point), QColor(Qt::red));
    for (const QPoint& point : outside)
        QCOMPARE(preview.pixelColor(point), background);

    // A change of language sets the form's texts again but keeps the preview.
    QEvent languageChange(QEvent::LanguageChange);
    // sendEvent() delivers before it returns, so the comparison needs no waiting.
    QCoreApplication::sendEvent(m_dialog, &languageChange);
    QCOMPARE(label->pixmap().toImage(), preview);
}

// The rows follow the order of choice: the folder saved in the settings, else the pictures folder
// if it exists, else the home folder. An empty folder means that none was saved.
void TestUploadDialog::saveProposesNameInLastFolder_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<bool>("picturesFolder");
    QTest::addColumn<QString>("expected");

    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    QTest::newRow("nothing saved yet") << QString() << true << pictures;
    QTest::newRow("nothing saved yet, no pictures folder")
        << QString() << false << QDir::homePath();
    QTest::newRow("last folder") << m_dir.path() << true << m_dir.path();
}

void TestUploadDialog::saveProposesNameInLastFolder()
{
    QFETCH(QString, folder);
    QFETCH(bool, picturesFolder);
    QFETCH(QString, expected);
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    QVERIFY(pictures.startsWith(QDir::homePath()));
    if (picturesFolder)
        QVERIFY(QDir().mkpath(pictures));
    else
        QVERIFY(QDir(pictures).removeRecursively());
    KerboSettings::instance()->setSaveDialogPath(folder);
    m_dialog->setScreenshot(picture(20, 10));

    QString proposed, caption;
    // Runs inside the mouseClick() below, while the file dialog holds up the click. That is why
    // the captured locals can be read straight after it.
    m_catcher->onFileDialog = [&](QFileDialog* dialog) {
        // value(0) gives an empty string for an empty selection, which then fails the name check
        // instead of stopping on an index.
        proposed = dialog->selectedFiles().value(0);
        caption = dialog->windowTitle();
        QCOMPARE(dialog->nameFilters(), QStringList{"Image Files (*.png)"});
        QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptSave);
        QCOMPARE(dialog->defaultSuffix(), QString("png"));
        // Blocks the whole program, as a file dialog should.
        QVERIFY(dialog->isModal());
        // Ends the dialog, so that the click returns, without writing a file.
        dialog->reject();
    };
    // The proposed name carries the time to the minute, which can change during the click. With
    // 10:04:59 before and 10:05:00 after, names ending in 10-04 and in 10-05 are both accepted.
    const QDateTime before = QDateTime::currentDateTime();
    QTest::mouseClick(button("saveBtn"), Qt::LeftButton);
    const QDateTime after = QDateTime::currentDateTime();

    QCOMPARE(m_catcher->fileDialogs, 1);
    QCOMPARE(caption, QString("Save Image As"));
    QStringList names;
    for (const QDateTime& time : {before, after})
        names << QDir(expected).absoluteFilePath("Screenshot_" + time.toString("yyyy-MM-dd_hh-mm") +
                                                 ".png");
    QVERIFY2(names.contains(proposed), qPrintable(proposed));
}

// The default suffix is added to a name that has none. In "shot.v2" the part after the dot already
// counts as a suffix, so nothing is appended.
void TestUploadDialog::saveWritesPngAndRemembersFolder_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("written");
    QTest::newRow("with .png") << "shot.png"
                               << "shot.png";
    QTest::newRow("without a suffix") << "shot"
                                      << "shot.png";
    QTest::newRow("another suffix is kept") << "shot.v2"
                                            << "shot.v2";
}

void TestUploadDialog::saveWritesPngAndRemembersFolder()
{
    QFETCH(QString, typed);
    QFETCH(QString, written);
    QTemporaryDir target;
    // Blue, unlike the red of the other tests, so the file read back must come from this picture.
    m_dialog->setScreenshot(picture(30, 20, Qt::blue));
    m_catcher->onFileDialog = [&](QFileDialog* dialog) {
        ModalCatcher::choose(dialog, target.filePath(typed));
    };
    QTest::mouseClick(button("saveBtn"), Qt::LeftButton);

    // The whole listing is compared, so a stray second file, such as "shot" beside "shot.png",
    // fails too.
    QCOMPARE(QDir(target.path()).entryList(QDir::Files), QStringList{written});
    // The format is named because the file must hold PNG data even when its suffix is ".v2".
    const QImage saved(target.filePath(written), "PNG");
    QCOMPARE(saved.size(), QSize(30, 20));
    QCOMPARE(saved.pixelColor(5, 5), QColor(Qt::blue));
    // The folder is remembered, without the file name.
    QCOMPARE(KerboSettings::instance()->saveDialogPath(), QDir(target.path()).absolutePath());
    QVERIFY(m_catcher->messages.isEmpty());
}

// Sets no onFileDialog handler, so it counts on the catcher itself to cancel the dialog. The
// folder must still be the one stored before the click.
void TestUploadDialog::cancelledSaveChangesNothing()
{
    KerboSettings::instance()->setSaveDialogPath(m_dir.path());
    m_dialog->setScreenshot(picture(30, 20));
    QTest::mouseClick(button("saveBtn"), Qt::LeftButton);
    QCOMPARE(m_catcher->fileDialogs, 1);
    QCOMPARE(KerboSettings::instance()->saveDialogPath(), m_dir.path());
    QVERIFY(m_catcher->messages.isEmpty());
}

void TestUploadDialog::failedSaveIsReportedAndFolderKept()
{
    // A folder the test cannot write to; as root, permissions do not stop writes, but sysfs
    // does.
    QTemporaryDir locked;
    // Read and enter, but not write: an ordinary user cannot create a file here.
    QFile::setPermissions(locked.path(), QFile::ReadOwner | QFile::ExeOwner);
    QString folder = locked.path();
    if (canCreateFileIn(folder))
        folder = "/sys";
    // Probed again, since the folder may now be the fallback. If that takes files as well, no
    // failure can be provoked.
    if (canCreateFileIn(folder))
        QSKIP("no folder here refuses writes");

    // Differs from the folder of the failing save, so the last check shows that a failed save does
    // not replace it.
    KerboSettings::instance()->setSaveDialogPath(m_dir.path());
    const QString path = folder + "/shot.png";
    m_dialog->setScreenshot(picture(30, 20));
    m_catcher->onFileDialog = [&](QFileDialog* dialog) { ModalCatcher::choose(dialog, path); };
    QTest::mouseClick(button("saveBtn"), Qt::LeftButton);
    // Write access is given back before the checks, because a failed check returns at once and
    // would skip this line.
    QFile::setPermissions(locked.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    // QTRY_COMPARE runs the event loop while it waits, so the message may also arrive after the
    // click has returned.
    QTRY_COMPARE(m_catcher->messages.size(), 1);
    const ModalCatcher::Message message = m_catcher->messages.first();
    QCOMPARE(message.icon, QMessageBox::Warning);
    QCOMPARE(message.title, QString("Kerbo"));
    QVERIFY2(message.details.contains(path), qPrintable(message.details));
    QVERIFY2(message.details.contains("Permission denied"), qPrintable(message.details));
    QVERIFY(!QFile::exists(path));
    QCOMPARE(KerboSettings::instance()->saveDialogPath(), m_dir.path());
}

void TestUploadDialog::copyPutsThePictureOnTheClipboard()
{
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::green);
    // One red pixel in the last corner shows that the picture is copied whole, at its own size and
    // the right way round, and not as the scaled preview.
    image.setPixelColor(39, 29, Qt::red);
    m_dialog->setScreenshot(QPixmap::fromImage(image));
    QTest::mouseClick(button("copyBtn"), Qt::LeftButton);

    const QImage copied = QGuiApplication::clipboard()->image(QClipboard::Clipboard);
    QCOMPARE(copied.size(), image.size());
    QCOMPARE(copied.pixelColor(0, 0), QColor(Qt::green));
    QCOMPARE(copied.pixelColor(39, 29), QColor(Qt::red));
}

void TestUploadDialog::nullPictureIsNotSavedOrCopied()
{
    // A known text, so that any write to the clipboard would be noticed.
    QGuiApplication::clipboard()->setText("untouched");
    m_dialog->setScreenshot(QPixmap());
    QTest::mouseClick(button("saveBtn"), Qt::LeftButton);
    QTest::mouseClick(button("copyBtn"), Qt::LeftButton);

    // The refusal has to come before the user is asked for a file name.
    QCOMPARE(m_catcher->fileDialogs, 0);
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("untouched"));
    QTRY_COMPARE(m_catcher->messages.size(), 2);
    for (const ModalCatcher::Message& message : m_catcher->messages)
        QVERIFY2(message.details.startsWith("There is nothing to"), qPrintable(message.details));
}

void TestUploadDialog::hiddenDialogLetsGoOfThePicture()
{
    // The spy counts over the whole test: 1 after Cancel, still 1 after a hide without a picture,
    // 2 after the second picture.
    QSignalSpy released(m_dialog, &UploadDialog::screenshotReleased);
    QPixmap picture(40, 30);
    picture.fill(Qt::green);
    m_dialog->setScreenshot(picture);
    m_dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_dialog));
    // Saving or copying leaves the dialog open with its picture, for the upload.
    QTest::mouseClick(button("copyBtn"), Qt::LeftButton);
    QVERIFY(!m_dialog->screenshot().isNull());
    QCOMPARE(released.size(), 0);

    QTest::mouseClick(button("cancelBtn"), Qt::LeftButton);
    QVERIFY(!m_dialog->isVisible());
    QVERIFY(m_dialog->screenshot().isNull());
    QCOMPARE(released.size(), 1);
    // The preview of the last picture stays; a second hide has nothing left to drop.
    QVERIFY(!m_dialog->findChild<QLabel*>("previewLabel")->pixmap().isNull());
    m_dialog->show();
    m_dialog->hide();
    QCOMPARE(released.size(), 1);

    // Hidden without being closed, as after an upload, it gives back its native window and
    // the buffer the size of the window with it; it shows again in a new one.
    m_dialog->setScreenshot(picture);
    m_dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_dialog));
    m_dialog->hide();
    QCOMPARE(released.size(), 2);
    // Qt clears this attribute when a widget's native window is destroyed. The wait allows for
    // that happening after hide() has returned.
    QTRY_VERIFY(!m_dialog->testAttribute(Qt::WA_WState_Created));
    m_dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_dialog));
}

void TestUploadDialog::tabLeavesTheDescription()
{
    auto* description = m_dialog->findChild<QPlainTextEdit*>("description");
    description->setPlainText("first line");
    m_dialog->show();
    // Active, not just exposed: a widget has keyboard focus only in the active window.
    QVERIFY(QTest::qWaitForWindowActive(m_dialog));
    description->setFocus();
    QVERIFY(description->hasFocus());

    // The text was set first, so a Tab taken as input would change it and fail the next check.
    QTest::keyClick(description, Qt::Key_Tab);
    QCOMPARE(description->toPlainText(), QString("first line"));
    QVERIFY(!description->hasFocus());
    QCOMPARE(QApplication::focusWidget(), m_dialog->findChild<QComboBox*>("groupsBox"));
    // Qt reports Shift+Tab as Key_Backtab. It goes to the widget that now has the focus and must
    // lead back.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QVERIFY(description->hasFocus());
}

// Supplies main() with a QApplication. The moc file is included below because the Q_OBJECT class
// is defined in this source file.
QTEST_MAIN(TestUploadDialog)
#include "tst_uploaddialog.moc"
