// SPDX-License-Identifier: GPL-3.0-or-later
// The history window against the real kerbo-server: an upload deleted from the list is gone on
// the service and from the history; a delete that cannot be done says why and keeps the entry.
#include "historywindow.h"
#include "kerboserverfixture.h"
#include "kerboservice.h"
#include "kerbosettings.h"
#include "servicereply.h"
#include "settingsdialog.h"
#include "uploadhistory.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString kEmail = QStringLiteral("history@example.org");
const QString kPassword = QStringLiteral("history secret");

// The message box open now, or null.
QMessageBox* openBox()
{
    // Message boxes are top-level widgets even when they have a parent, so this finds one without
    // knowing who opened it. Hidden boxes are passed over because a dismissed box can live on
    // until its deferred deletion runs.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible())
            return box;
    }
    return nullptr;
}

// Matches the visible caption exactly, so the captions are part of what the tests check. QFAIL
// returns from this helper alone, and the calling test goes on to its next line with the failure
// recorded.
void click(QMessageBox* box, const QString& text)
{
    for (QAbstractButton* button : box->buttons()) {
        if (button->text() == text) {
            button->click();
            return;
        }
    }
    QFAIL(qPrintable("no button " + text));
}

// Fetches the address with a network manager of its own, apart from the session that KerboService
// keeps. Without an answer in 30 seconds the attribute is unset and the result is 0, which matches
// neither the 200 nor the 404 the tests compare with.
int status(const QString& url)
{
    QNetworkAccessManager network;
    QNetworkReply* reply = network.get(QNetworkRequest(QUrl(url)));
    QSignalSpy finished(reply, &QNetworkReply::finished);
    finished.wait(30000);
    // Deletion is merely scheduled here, so the attribute can still be read on the next line.
    reply->deleteLater();
    return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

} // namespace

// Qt Test runs the private slots in the order declared, with init() and cleanup() around each
// test. The server and the KerboService session are shared by all tests, while the history and
// window are made anew, so the entry counts start from zero.
class TestHistoryWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void deleteOnTheServiceAfterConfirming();
    void cancelKeepsEverything();
    void failedDeleteSaysWhyAndKeepsTheEntry();
    void copyAndRemoveFromTheList();

private:
    // Uploads a picture through the service and adds it to the history as the dialog does.
    UploadedScreenshot upload(const QString& title);
    // Looks the button up by object name in the current window. An unknown name gives null.
    QPushButton* button(const char* name) const { return m_window->findChild<QPushButton*>(name); }

    KerboServerFixture m_server;
    // Declared before the history that works in it: members are destroyed in reverse order, so the
    // directory outlives both history and window.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<UploadHistory> m_history;
    std::unique_ptr<HistoryWindow> m_window;
};

void TestHistoryWindow::initTestCase()
{
    // Has to come before the first use of the settings, so that paths from QStandardPaths lead to
    // test locations instead of the user's own.
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_server.addUser(kEmail, kPassword));
    QVERIFY2(m_server.start(), qPrintable(m_server.log()));
    KerboService::instance()->setBaseUrl(m_server.baseUrl());
    KerboSettings::instance()->setUsername(kEmail);
    KerboSettings::instance()->setPassword(SettingsDialog::passwordDigest(kPassword));
}

void TestHistoryWindow::init()
{
    // Replacing the pointer also removes the directory of the previous test, whose history
    // cleanup() has already destroyed.
    m_dir = std::make_unique<QTemporaryDir>();
    m_history = std::make_unique<UploadHistory>(m_dir->path());
    m_window = std::make_unique<HistoryWindow>(m_history.get());
    m_window->show();
}

void TestHistoryWindow::cleanup()
{
    // A test that stopped at a failed check can leave its box open, which openBox() would then
    // find in the next test.
    if (QMessageBox* box = openBox())
        box->reject();
    // The window was given a plain pointer to the history, so it goes first.
    m_window.reset();
    m_history.reset();
}

UploadedScreenshot TestHistoryWindow::upload(const QString& title)
{
    KerboService& service = *KerboService::instance();
    // The login is kept by the KerboService singleton, so a later upload in the same run can skip
    // this step.
    if (!service.isLogged()) {
        QSignalSpy logged(service.login(kEmail, SettingsDialog::passwordDigest(kPassword)),
                          &ServiceReply::logged);
        logged.wait(30000);
    }
    QPixmap picture(320, 200);
    picture.fill(Qt::darkGreen);
    QSignalSpy uploaded(service.postScreenshot(title, QString(), picture, 0),
                        &ServiceReply::uploaded);
    // A timeout gives back an empty value and leaves the history untouched. A caller can tell by
    // the empty id.
    if (!uploaded.wait(30000))
        return {};
    const auto shot = uploaded.first().first().value<UploadedScreenshot>();
    m_history->add(shot, title, picture.toImage(), service.baseUrl());
    return shot;
}

void TestHistoryWindow::deleteOnTheServiceAfterConfirming()
{
    const UploadedScreenshot kept = upload("kept");
    const UploadedScreenshot gone = upload("to delete");
    QVERIFY(!gone.id.isEmpty());
    auto* list = m_window->findChild<QListWidget*>("entries");
    QCOMPARE(list->count(), 2);
    // The newest upload comes first: "to delete" was uploaded second and stands at row 0.
    QVERIFY(list->item(0)->text().contains("to delete"));
    QVERIFY(list->item(0)->text().contains(gone.url));
    QVERIFY(!list->item(0)->icon().isNull());
    m_window->select(gone.id);

    // The list has its entries, and no word of an empty one.
    QVERIFY(!m_window->findChild<QLabel*>("status")->isVisibleTo(m_window.get()));

    QTest::mouseClick(button("deleteBtn"), Qt::LeftButton);
    // The click has to return while the question is open. A box run with a nested event loop would
    // hold the test at the click, and nothing would answer it.
    QTRY_VERIFY(openBox());
    // Asked with Delete and Cancel, nothing else.
    QCOMPARE(openBox()->buttons().size(), 2);
    click(openBox(), "Delete");
    // The entry goes once the service has answered, so this polls rather than comparing at once.
    QTRY_COMPARE(m_history->entries().size(), 1);
    // The history uses the id given by the service as its key, which is how select() is handed
    // shot ids here.
    QCOMPARE(m_history->entries().first().key, kept.id);
    QCOMPARE(list->count(), 1);
    QCOMPARE(status(gone.pictureUrl), 404);
    QCOMPARE(status(kept.pictureUrl), 200);
    QVERIFY(!openBox());
}

void TestHistoryWindow::cancelKeepsEverything()
{
    const UploadedScreenshot shot = upload("not this one");
    m_window->select(shot.id);
    QTest::mouseClick(button("deleteBtn"), Qt::LeftButton);
    QTRY_VERIFY(openBox());
    click(openBox(), "Cancel");
    QCOMPARE(m_history->entries().size(), 1);
    QCOMPARE(status(shot.pictureUrl), 200);
}

void TestHistoryWindow::failedDeleteSaysWhyAndKeepsTheEntry()
{
    const UploadedScreenshot shot = upload("deleted elsewhere");
    // Already gone: deleted by the administrator meanwhile.
    QCOMPARE(m_server.run({"screenshot", "delete", "--data", m_server.dataDir(), "--id", shot.id})
                 .exitCode,
             0);
    m_window->select(shot.id);
    QTest::mouseClick(button("deleteBtn"), Qt::LeftButton);
    QTRY_VERIFY(openBox());
    click(openBox(), "Delete");
    // The icon tells the error box from the question that was open a moment ago. Waiting for just
    // any box could match the question.
    QTRY_VERIFY(openBox() && openBox()->icon() == QMessageBox::Critical);
    QCOMPARE(openBox()->text(), QString("Could not delete the screenshot"));
    QVERIFY2(openBox()->informativeText().contains("There is no such screenshot"),
             qPrintable(openBox()->informativeText()));
    openBox()->accept();
    QCOMPARE(m_history->entries().size(), 1);

    // The service away: that is what the user reads.
    m_server.stop();
    // The earlier error box must be gone first, or the next openBox() could return it instead of
    // the new question.
    QTRY_VERIFY(!openBox());
    QTest::mouseClick(button("deleteBtn"), Qt::LeftButton);
    QTRY_VERIFY(openBox());
    click(openBox(), "Delete");
    QTRY_VERIFY(openBox() && openBox()->icon() == QMessageBox::Critical);
    QVERIFY2(openBox()->informativeText().startsWith("Could not reach the service at " +
                                                     m_server.baseUrl()),
             qPrintable(openBox()->informativeText()));
    openBox()->accept();
    QCOMPARE(m_history->entries().size(), 1);
    // The server is shared, and copyAndRemoveFromTheList() uploads to it next.
    QVERIFY(m_server.start());
}

void TestHistoryWindow::copyAndRemoveFromTheList()
{
    const UploadedScreenshot shot = upload("copied");
    m_window->select(shot.id);
    QTest::mouseClick(button("copyBtn"), Qt::LeftButton);
    QCOMPARE(QGuiApplication::clipboard()->text(), shot.url);
    QTest::mouseClick(button("removeBtn"), Qt::LeftButton);
    QVERIFY(m_history->entries().isEmpty());
    // Removed from the list only: the screenshot is still on the service.
    QCOMPARE(status(shot.pictureUrl), 200);
    // With the last entry removed there is nothing left to delete, so the button must be disabled.
    QVERIFY(!button("deleteBtn")->isEnabled());
}

QTEST_MAIN(TestHistoryWindow)
#include "tst_historywindow.moc"
