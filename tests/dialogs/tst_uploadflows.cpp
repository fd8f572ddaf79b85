// SPDX-License-Identifier: GPL-3.0-or-later
#include "failingservice.h"
#include "holdingproxy.h"
#include "httpfixture.h"
#include "kerboserverfixture.h"
#include "kerboservice.h"
#include "kerbosettings.h"
#include "modalcatcher.h"
#include "requestwatch.h"
#include "servicelog.h"
#include "servicereply.h"
#include "settingsdialog.h"
#include "uploaddialog.h"
#include "uploadhistory.h"
#include "urldialog.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDateTime>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

// The upload dialog's two flows against the real service: log-in, groups, upload and the
// address dialog, and how each failure reaches the user.
class TestUploadFlows : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    // Runs first: the service holds no session until a log-in succeeds in this process.
    void quickUploadWithoutSessionLogsInFirst();
    // Qt Test runs the slots in the order they are declared here, so moving one changes which
    // session and settings it inherits.
    void quickUploadWithSessionSendsAtOnce();
    void startUploadWithoutGroups();
    void uploadCopiesAddressKeepsHistoryAndExpiry();
    void startUploadOffersGroupsInServiceOrder();
    void wrongPasswordSaysLoginFail();
    void refusedUploadSaysUploadFail();
    void nullPictureMakesNoRequest();
    void failedTransferIsReportedAsSuch_data();
    void failedTransferIsReportedAsSuch();
    void anotherLogInDoesNotAnswerTheUploadDialog();
    void failedGroupsRequestSaysWhy_data();
    void failedGroupsRequestSaysWhy();

private:
    // Finds a widget of the dialog by type and object name; null if either does not match.
    template <typename T> T* child(const char* name) const { return m_dialog->findChild<T*>(name); }
    void useAccount(const QString& email, const QString& password);
    // The address of the upload once the address dialog shows it.
    QString waitForAddress();
    // Runs one query on the service's own database, to check what was stored and not just what the
    // dialog shows.
    QString sql(const QString& query) const;
    static QPixmap picture();

    // Must stay above m_log, which is built from it: members are constructed in the order of
    // declaration.
    KerboServerFixture m_server;
    ServiceLog m_log{m_server};
    UploadDialog* m_dialog = nullptr;
    ModalCatcher* m_catcher = nullptr;
    // The ids of the team's groups in the order they were added: Zeta, Alpha, Mu.
    QList<int> m_groupIds;
};

namespace {
// anotherLogInDoesNotAnswerTheUploadDialog() holds back requests that contain "email=plain", so
// this address has to begin with "plain" and the team's must not.
const QString plain = "plain@example.org";
const QString team = "team@example.org";
const QString password = "upload secret";
} // namespace

QPixmap TestUploadFlows::picture()
{
    QPixmap pixmap(64, 48);
    pixmap.fill(Qt::red);
    return pixmap;
}

void TestUploadFlows::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    // If the service does not start, its log becomes the failure message.
    QVERIFY2(m_server.start(), qPrintable(m_server.log()));
    m_server.addUser(plain, password, 0);
    m_server.addUser(team, password, 5);
    // Added out of alphabetical order on purpose of the order test: a sorted list would read
    // Alpha, Mu, Zeta and be caught.
    for (const char* title : {"Zeta", "Alpha", "Mu"})
        m_groupIds << m_server.addGroup(team, title);
    // Set after start(), once the service is running at its address.
    KerboService::instance()->setBaseUrl(m_server.baseUrl());
}

void TestUploadFlows::cleanupTestCase()
{
    m_server.stop();
}

void TestUploadFlows::init()
{
    // Each test begins with the account that has no groups; those that need another one call
    // useAccount() again before they start.
    useAccount(plain, password);
    m_dialog = new UploadDialog;
    m_dialog->ensureBuilt();
    m_catcher = new ModalCatcher;
}

void TestUploadFlows::cleanup()
{
    delete m_catcher;
    delete m_dialog;
    // Some tests point the shared service object at a proxy or a failing server. Putting the
    // address back here also covers a test that stopped early.
    KerboService::instance()->setBaseUrl(m_server.baseUrl());
}

void TestUploadFlows::useAccount(const QString& email, const QString& typed)
{
    KerboSettings::instance()->setUsername(email);
    // The settings take the digest of the password, not the typed text, the same form that the
    // tests pass when they log in directly.
    KerboSettings::instance()->setPassword(SettingsDialog::passwordDigest(typed));
}

// Waits for the address dialog to show and returns the text of its field. A timeout is recorded as
// a test failure, but the caller carries on with whatever the field holds.
QString TestUploadFlows::waitForAddress()
{
    UrlDialog* urlDialog = m_dialog->urlDialog();
    // QTRY_VERIFY leaves its function with a plain return, which would not compile in one that
    // returns a QString. The lambda gives it a void function to leave.
    [&] { QTRY_VERIFY(urlDialog->isVisible()); }();
    return urlDialog->findChild<QLineEdit*>("lineEditUrl")->text();
}

// Uses the sqlite3 command-line tool, which must be on the PATH. If it cannot be started the
// result is an empty string, and the caller's comparison fails. Trimming takes off the final
// newline but keeps line breaks inside the value.
QString TestUploadFlows::sql(const QString& query) const
{
    QProcess sqlite;
    sqlite.start("sqlite3", {m_server.databasePath(), query});
    sqlite.waitForFinished();
    return QString::fromUtf8(sqlite.readAllStandardOutput()).trimmed();
}

void TestUploadFlows::quickUploadWithoutSessionLogsInFirst()
{
    QVERIFY(!KerboService::instance()->isLogged());
    // The log covers the whole run, so the tests compare counts from before and after instead of
    // absolute numbers.
    const int logins = m_log.count("/api2/user/login");
    m_dialog->setScreenshot(picture());
    m_dialog->show();
    m_dialog->quickUpload();
    // Checked before the event loop has run again, so no reply can have arrived: the inputs are
    // locked from the very start of the log-in.
    QVERIFY(!child<QPushButton>("uploadBtn")->isEnabled());
    QVERIFY(!child<QLineEdit>("title")->isEnabled());

    const QString address = waitForAddress();
    QVERIFY2(address.startsWith(m_server.baseUrl()), qPrintable(address));
    // Exactly one log-in more; the wait allows for the log lagging behind the address.
    QTRY_COMPARE(m_log.count("/api2/user/login"), logins + 1);
    QVERIFY(!m_dialog->isVisible());
    QVERIFY(m_catcher->messages.isEmpty());
}

void TestUploadFlows::quickUploadWithSessionSendsAtOnce()
{
    // The test logs in by itself first, so that the dialog finds a session and has no reason to
    // log in again.
    QVERIFY(m_log.logIn(plain, SettingsDialog::passwordDigest(password)));
    const int logins = m_log.count("/api2/user/login");

    child<QLineEdit>("title")->setText("left from before");
    m_dialog->setScreenshot(picture());
    m_dialog->quickUpload();
    // Attached after the request was made, yet nothing is missed: progress is reported from the
    // event loop, which has not run since.
    QSignalSpy progress(RequestWatch::newest(), &ServiceReply::postprogress);
    // Uploading at once: the upload box shows and the inputs wait.
    QVERIFY(child<QGroupBox>("groupBoxUpload")->isVisibleTo(m_dialog));
    QVERIFY(!child<QPushButton>("cancelBtn")->isEnabled());
    QVERIFY(child<QPushButton>("saveBtn")->isEnabled());

    const QString address = waitForAddress();
    QVERIFY(address.startsWith(m_server.baseUrl()));
    // Lets the log catch up before the count, or a late log-in entry would go unnoticed.
    QVERIFY(m_log.settle());
    QCOMPARE(m_log.count("/api2/user/login"), logins);
    QVERIFY(!progress.isEmpty());
    // The second argument of the progress signal is the total, which the bar must have as its
    // maximum.
    QCOMPARE(child<QProgressBar>("progressBar")->maximum(),
             int(progress.last().at(1).toLongLong()));
    // The row with the highest rowid is the upload just made. IFNULL turns a missing group into 0,
    // since NULL would print as an empty line.
    QCOMPARE(sql("SELECT IFNULL(group_id, 0) FROM screenshots ORDER BY rowid DESC LIMIT 1"),
             QString("0"));
}

void TestUploadFlows::uploadCopiesAddressKeepsHistoryAndExpiry()
{
    // A known text, so that the address found there later must have been put there by the upload.
    QGuiApplication::clipboard()->setText("before the upload");
    const int before = UploadHistory::instance()->entries().size();
    m_dialog->setScreenshot(picture());
    m_dialog->show();
    m_dialog->startUpload();
    // The button is enabled once the log-in has been answered.
    QTRY_VERIFY(child<QPushButton>("uploadBtn")->isEnabled());
    QComboBox* expiry = child<QComboBox>("expiryBox");
    QCOMPARE(expiry->count(), 5);
    // Chosen by its data, 86400 seconds or one day, and not by position, so the entries can be
    // reordered or translated.
    expiry->setCurrentIndex(expiry->findData(86400));
    // Square brackets have a meaning in Markdown and the ampersand has one in HTML; the link forms
    // below must escape each where it matters.
    child<QLineEdit>("title")->setText("A [day] & more");
    QTest::mouseClick(child<QPushButton>("uploadBtn"), Qt::LeftButton);
    const QString address = waitForAddress();

    // On the clipboard at once, without a click.
    QTRY_COMPARE(QGuiApplication::clipboard()->text(), address);
    // In the history, before anything else, with the service's expiry.
    const QList<HistoryEntry> history = UploadHistory::instance()->entries();
    QCOMPARE(history.size(), before + 1);
    QCOMPARE(history.first().url, address);
    QCOMPARE(history.first().title, QString("A [day] & more"));
    QCOMPARE(history.first().pictureUrl, address + ".png");
    // The time left shrinks from the moment the service accepts the picture: checked 3 seconds
    // later it is 86397. The lower bound leaves 400 seconds for a slow machine.
    const qint64 lasts = QDateTime::currentDateTimeUtc().secsTo(history.first().expires);
    QVERIFY2(lasts > 86000 && lasts <= 86400, qPrintable(QString::number(lasts)));
    QVERIFY(!UploadHistory::instance()->thumbnail(history.first().key).isNull());
    QCOMPARE(sql("SELECT expires_at - created_at FROM screenshots ORDER BY rowid DESC LIMIT 1"),
             QString("86400"));

    // The address dialog offers the other forms of the link.
    UrlDialog* urls = m_dialog->urlDialog();
    QComboBox* form = urls->findChild<QComboBox*>("linkForm");
    QVERIFY(form->isVisibleTo(urls));
    QLineEdit* field = urls->findChild<QLineEdit*>("lineEditUrl");
    // In the order of the combo box: the address, the picture, Markdown and HTML. Markdown puts a
    // backslash before the brackets and leaves the ampersand alone; HTML does the reverse and
    // writes it as an entity.
    const QStringList expected = {address, address + ".png",
                                  "[![A \\[day\\] & more](" + address + ".png)](" + address + ")",
                                  "<a href=\"" + address + "\"><img src=\"" + address +
                                      ".png\" alt=\"A [day] &amp; more\"></a>"};
    for (int i = 0; i < expected.size(); ++i) {
        form->setCurrentIndex(i);
        // setCurrentIndex() does not emit activated(), which Qt keeps for a choice made by the
        // user, so the test emits it itself.
        emit form->activated(i);
        QCOMPARE(field->text(), expected[i]);
    }
    // The button copies the form being shown, here the HTML left by the last round of the loop.
    QTest::mouseClick(urls->findChild<QPushButton*>("pushButtonClipboard"), Qt::LeftButton);
    QCOMPARE(QGuiApplication::clipboard()->text(), expected.last());

    // The choice of expiry stays for the next upload; the copy can be turned off.
    UploadDialog next;
    next.ensureBuilt();
    QCOMPARE(next.findChild<QComboBox*>("expiryBox")->currentData().toInt(), 86400);
    urls->findChild<QCheckBox*>("copyOnUpload")->setChecked(false);
    QVERIFY(!KerboSettings::instance()->copyAddressOnUpload());
    // Both settings outlive this test, and the tests after it run in the same process.
    KerboSettings::instance()->setCopyAddressOnUpload(true);
    KerboSettings::instance()->setUploadExpiry(0);
}

void TestUploadFlows::startUploadWithoutGroups()
{
    // This account has no groups, so the dialog must not ask for them; the count is compared after
    // the upload.
    const int groupRequests = m_log.count("/api2/groups");
    m_dialog->setScreenshot(picture());
    m_dialog->show();
    m_dialog->startUpload();
    // Disabled until the log-in is answered, enabled afterwards: the two checks belong in this
    // order, with the event loop running in between.
    QVERIFY(!child<QPushButton>("uploadBtn")->isEnabled());
    QTRY_VERIFY(child<QPushButton>("uploadBtn")->isEnabled());
    QVERIFY(!child<QComboBox>("groupsBox")->isVisibleTo(m_dialog));
    QVERIFY(!child<QLabel>("groupLabel")->isVisibleTo(m_dialog));
    // The description takes the group widgets' room: the expiry below it reaches down past the
    // foot of the preview.
    QTRY_VERIFY(child<QComboBox>("expiryBox")->geometry().bottom() >=
                child<QLabel>("previewLabel")->geometry().bottom());
    // Together with the check above, this shows that the description grew to fill the space and
    // the expiry was not simply moved down.
    QVERIFY(child<QLabel>("expiryLabel")->geometry().top() >
            child<QPlainTextEdit>("description")->geometry().bottom());

    child<QLineEdit>("title")->setText("Build 42");
    child<QPlainTextEdit>("description")->setPlainText("crash on start\nsecond line");
    QTest::mouseClick(child<QPushButton>("uploadBtn"), Qt::LeftButton);
    const QString address = waitForAddress();

    QVERIFY(m_log.settle());
    QCOMPARE(m_log.count("/api2/groups"), groupRequests);
    // Joins the three columns with a bar so that one comparison covers them. The line break in the
    // description must survive the upload.
    QCOMPARE(sql("SELECT IFNULL(group_id, 0) || '|' || title || '|' || description FROM "
                 "screenshots ORDER BY rowid DESC LIMIT 1"),
             QString("0|Build 42|crash on start\nsecond line"));
    // Done: the address is selected and focused, the dialog hidden with its fields cleared.
    QLineEdit* field = m_dialog->urlDialog()->findChild<QLineEdit*>("lineEditUrl");
    QCOMPARE(field->selectedText(), address);
    // Focus arrives once the window system has activated the new window, hence the wait.
    QTRY_VERIFY(field->hasFocus());
    QVERIFY(!m_dialog->isVisible());
    QVERIFY(child<QLineEdit>("title")->text().isEmpty());
    QVERIFY(child<QPlainTextEdit>("description")->toPlainText().isEmpty());
    QVERIFY(child<QLineEdit>("title")->isEnabled());
}

void TestUploadFlows::startUploadOffersGroupsInServiceOrder()
{
    // Replaces the account set in init(), before startUpload() logs in.
    useAccount(team, password);
    m_dialog->setScreenshot(picture());
    m_dialog->show();
    m_dialog->startUpload();
    auto* groups = child<QComboBox>("groupsBox");
    // Waits for the log-in and then the group list; by the time the three entries are there,
    // Upload has to be enabled as well.
    QTRY_COMPARE(groups->count(), 3);
    QVERIFY(child<QPushButton>("uploadBtn")->isEnabled());
    QVERIFY(groups->isVisibleTo(m_dialog));
    QVERIFY(child<QLabel>("groupLabel")->isVisibleTo(m_dialog));
    QTRY_VERIFY(child<QComboBox>("expiryBox")->geometry().bottom() >=
                child<QLabel>("previewLabel")->geometry().bottom());
    QVERIFY(child<QLabel>("expiryLabel")->geometry().top() > groups->geometry().bottom());
    QVERIFY(child<QLabel>("groupLabel")->geometry().top() >
            child<QPlainTextEdit>("description")->geometry().bottom());
    QCOMPARE(groups->itemText(0), QString("Zeta"));
    QCOMPARE(groups->itemText(1), QString("Alpha"));
    QCOMPARE(groups->itemText(2), QString("Mu"));

    // The last entry, since the first could be sent by default. The stored value must be the
    // group's id, not its position 2 in the box.
    groups->setCurrentIndex(2);
    QTest::mouseClick(child<QPushButton>("uploadBtn"), Qt::LeftButton);
    waitForAddress();
    QCOMPARE(sql("SELECT IFNULL(group_id, 0) FROM screenshots ORDER BY rowid DESC LIMIT 1"),
             QString::number(m_groupIds.at(2)));
}

void TestUploadFlows::wrongPasswordSaysLoginFail()
{
    useAccount(plain, "wrong password");
    m_dialog->setScreenshot(picture());
    m_dialog->show();
    m_dialog->startUpload();
    // Connected before the event loop runs again, so the refusal cannot slip past it.
    QSignalSpy notlogged(RequestWatch::newest(), &ServiceReply::notlogged);

    QTRY_COMPARE(m_catcher->messages.size(), 1);
    const ModalCatcher::Message message = m_catcher->messages.first();
    QCOMPARE(message.icon, QMessageBox::Critical);
    QCOMPARE(message.title, QString("Kerbo"));
    QCOMPARE(message.text, QString("Login fail"));
    QCOMPARE(notlogged.size(), 1);
    QCOMPARE(notlogged.first().first().toString(), QString("Wrong e-mail or password"));
    // The service's own words, and the user reads whose they are.
    QCOMPARE(message.details, QString("The service said: Wrong e-mail or password"));
    // Without a log-in there is nothing to retry with this button, unlike after a refused upload,
    // where it is enabled again.
    QVERIFY(!child<QPushButton>("uploadBtn")->isEnabled());
    QVERIFY(child<QPushButton>("cancelBtn")->isEnabled());
    QVERIFY(!m_dialog->urlDialog()->isVisible());
}

void TestUploadFlows::refusedUploadSaysUploadFail()
{
    // The session is held, but the administrator has set a new password since, which ends the
    // account's sessions: the service refuses the upload.
    KerboService* service = KerboService::instance();
    // The order matters: the log-in needs the old password, and the change then ends the session
    // on the service while this side still believes in it, as isLogged() shows.
    QVERIFY(m_log.logIn(plain, SettingsDialog::passwordDigest(password)));
    QVERIFY(m_server.setPassword(plain, "new " + password));
    QVERIFY(service->isLogged());

    m_dialog->setScreenshot(picture());
    m_dialog->show();
    m_dialog->quickUpload();
    QSignalSpy notposted(RequestWatch::newest(), &ServiceReply::notposted);
    QTRY_COMPARE(m_catcher->messages.size(), 1);
    // Put back ahead of the remaining checks, because the other tests log in to this account with
    // the old password.
    QVERIFY(m_server.setPassword(plain, password));
    QCOMPARE(m_catcher->messages.first().title, QString("Kerbo"));
    QCOMPARE(m_catcher->messages.first().text, QString("Upload fail"));
    QCOMPARE(m_catcher->messages.first().icon, QMessageBox::Critical);
    QCOMPARE(notposted.size(), 1);
    QVERIFY(!notposted.first().first().toString().isEmpty());
    // The reason is the service's, so the lead-in must name the service as its source.
    QCOMPARE(m_catcher->messages.first().details,
             "The service said: " + notposted.first().first().toString());
    // Back to choosing: Upload can be pressed again.
    QVERIFY(child<QPushButton>("uploadBtn")->isEnabled());
    QVERIFY(!child<QGroupBox>("groupBoxUpload")->isVisibleTo(m_dialog));
    QVERIFY(m_dialog->isVisible());
}

void TestUploadFlows::nullPictureMakesNoRequest()
{
    // Logged in, so that a quick upload would send at once.
    QVERIFY(m_log.logIn(plain, SettingsDialog::passwordDigest(password)));
    // Counts all requests to the service, whatever they are for, unlike the counts of a single
    // path elsewhere.
    const int before = m_server.log().count(" /api2/");
    RequestWatch probe;
    probe.arm();

    m_dialog->setScreenshot(QPixmap());
    m_dialog->show();
    m_dialog->startUpload();
    m_dialog->quickUpload();

    // Read straight after both calls: neither may have started a request. The count in the
    // server's log below also catches one that was sent later.
    QCOMPARE(probe.requestsSinceArmed(), 0);
    QVERIFY(m_log.settle());
    // Nothing but the settling request.
    QCOMPARE(m_server.log().count(" /api2/"), before + 1);
    // One message from each of the two calls, startUpload() and quickUpload().
    QTRY_COMPARE(m_catcher->messages.size(), 2);
    for (const ModalCatcher::Message& message : m_catcher->messages)
        QCOMPARE(message.details, QString("There is nothing to upload: the picture is empty."));
    QVERIFY(!child<QPushButton>("uploadBtn")->isEnabled());
}

void TestUploadFlows::failedTransferIsReportedAsSuch_data()
{
    QTest::addColumn<bool>("upload"); // else the log-in fails
    QTest::addColumn<QString>("failure");
    QTest::newRow("log-in, service stopped") << false << "stopped";
    QTest::newRow("upload, service stopped") << true << "stopped";
    QTest::newRow("log-in, service silent") << false << "silent";
    QTest::newRow("upload, service silent") << true << "silent";
}

void TestUploadFlows::failedTransferIsReportedAsSuch()
{
    QFETCH(bool, upload);
    QFETCH(QString, failure);
    // Has to come before the address is changed, while the real service can still answer. The
    // upload rows rely on the session being kept across that change: without it the dialog would
    // log in first and say "Login fail".
    if (upload)
        QVERIFY(m_log.logIn(plain, SettingsDialog::passwordDigest(password)));
    // Stands in for the service until the end of the test, either stopped or silent according to
    // the row.
    const FailingService service(failure, m_server.port());
    const QString address = service.address();
    QVERIFY(!address.isEmpty());
    const QString reason = FailingService::reasonFor(failure);
    KerboService::instance()->setBaseUrl(address);

    m_dialog->setScreenshot(picture());
    m_dialog->show();
    if (upload)
        m_dialog->quickUpload();
    else
        m_dialog->startUpload();

    QTRY_COMPARE(m_catcher->messages.size(), 1);
    const ModalCatcher::Message message = m_catcher->messages.first();
    QCOMPARE(message.icon, QMessageBox::Critical);
    QCOMPARE(message.title, QString("Kerbo"));
    QCOMPARE(message.text, QString(upload ? "Upload fail" : "Login fail"));
    // Kerbo's own words: no lead-in.
    QCOMPARE(message.details,
             QString("Could not reach the service at %1: %2").arg(address, reason));
    // The flag doubles as the expected state: after a failed upload the user can try again, after
    // a failed log-in Upload stays disabled.
    QCOMPARE(child<QPushButton>("uploadBtn")->isEnabled(), upload);
    QVERIFY(!child<QGroupBox>("groupBoxUpload")->isVisibleTo(m_dialog));
}

void TestUploadFlows::anotherLogInDoesNotAnswerTheUploadDialog()
{
    // Sits between the client and the real service and keeps back the requests that contain the
    // given text, until release().
    HoldingProxy proxy(m_server.port());
    proxy.hold("email=plain");
    KerboService* service = KerboService::instance();
    service->setBaseUrl(proxy.url());
    // Ends any session left by an earlier test, so that quickUpload() has to log in and its
    // request is caught by the proxy.
    service->logOut();
    const int uploads = m_log.count("/api2/screenshot");

    m_dialog->setScreenshot(picture());
    m_dialog->show();
    m_dialog->quickUpload();
    // From here on the dialog's own log-in is waiting in the proxy, which the second log-in must
    // overtake.
    QTRY_COMPARE(proxy.held(), 1);

    // The settings dialog checks another account meanwhile, and it is accepted: that is no
    // answer to the upload dialog's own log-in.
    QSignalSpy logged(service->login(team, SettingsDialog::passwordDigest(password)),
                      &ServiceReply::logged);
    QTRY_COMPARE(logged.size(), 1);
    // If the dialog had taken the other log-in for its own, its upload would be in the log by now.
    QVERIFY(m_log.settle());
    QCOMPARE(m_log.count("/api2/screenshot"), uploads);
    QVERIFY(!m_dialog->urlDialog()->isVisible());

    // Its own log-in then uploads, with the session and the credentials that go together.
    proxy.release();
    // The held log-in now reaches the service, and the upload follows from its answer: one more in
    // the log, and no message.
    waitForAddress();
    QCOMPARE(m_log.count("/api2/screenshot"), uploads + 1);
    QVERIFY(m_catcher->messages.isEmpty());
}

void TestUploadFlows::failedGroupsRequestSaysWhy_data()
{
    QTest::addColumn<QString>("failure");
    QTest::newRow("the service refuses") << "refused";
    QTest::newRow("the service is silent") << "silent";
}

// The log-in goes through, the group request fails: a plain HTTP server on the loopback plays
// the service, so that the failure comes exactly where the test wants it.
void TestUploadFlows::failedGroupsRequestSaysWhy()
{
    QFETCH(QString, failure);
    HttpFixture service;
    // Answers the log-in in both rows and fails what comes after it. Returning no value leaves the
    // request open without a reply; otherwise a message in place of the groups is a refusal.
    service.setHandler([&](const RecordedRequest& request) -> std::optional<QByteArray> {
        if (request.target.startsWith("/api2/user/login"))
            return HttpFixture::reply(
                200, "<response><login>s1</login><accountType>1</accountType></response>");
        if (failure == "silent")
            return std::nullopt;
        return HttpFixture::reply(
            200, "<response><message>Your session has expired.</message></response>");
    });
    KerboService::instance()->setBaseUrl(service.url());
    // The timeout is shared by the whole process. The guard is set up before the change, so a
    // failed check that returns early still brings back the 30 seconds for the tests that follow.
    const auto restore = qScopeGuard([] { KerboRestClient::setIdleTimeout(30 * 1000); });
    // Half a second, because the 30 seconds would outlast the 5 that QTRY_COMPARE waits by
    // default.
    if (failure == "silent")
        KerboRestClient::setIdleTimeout(500);

    m_dialog->setScreenshot(picture());
    m_dialog->show();
    m_dialog->startUpload();

    QTRY_COMPARE(m_catcher->messages.size(), 1);
    const ModalCatcher::Message message = m_catcher->messages.first();
    QCOMPARE(message.title, QString("Kerbo"));
    QCOMPARE(message.icon, QMessageBox::Critical);
    QCOMPARE(message.text, QString("Could not get the upload groups"));
    // A refusal is quoted as the service's words; a timeout is Kerbo's own finding and names the
    // address instead.
    const QString reason =
        failure == "refused"
            ? QString("The service said: Your session has expired.")
            : QString("Could not reach the service at %1: timed out").arg(service.url());
    // The reason comes first, then what it means for the user, in a paragraph of its own that is
    // the same in both rows.
    QCOMPARE(message.details,
             reason + "\n\nKerbo cannot upload without them now. You can still save or copy "
                      "the picture.");
    // Nothing to upload to, but the picture is still the user's.
    QVERIFY(!child<QPushButton>("uploadBtn")->isEnabled());
    QVERIFY(child<QPushButton>("saveBtn")->isEnabled());
    QVERIFY(child<QPushButton>("copyBtn")->isEnabled());
}

// The tests share one process, and with it one KerboService session and one set of settings.
QTEST_MAIN(TestUploadFlows)
#include "tst_uploadflows.moc"
