// SPDX-License-Identifier: GPL-3.0-or-later
#include "appversion.h"
#include "failingservice.h"
#include "fakebrowser.h"
#include "globalautorun.h"
#include "holdingproxy.h"
#include "kerboserverfixture.h"
#include "kerboservice.h"
#include "kerbosettings.h"
#include "modalcatcher.h"
#include "requestwatch.h"
#include "servicereply.h"
#include "settingsdialog.h"
#include "webbrowser.h"

#include <kerboconfig.h>

#include <QApplication>
#include <QCheckBox>
#include <QCryptographicHash>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTest>

namespace {
// The account in the settings at the start of each test is ann's. Changes are made towards bob,
// and carol is the one with a group.
const QString ann = "ann@example.org";
const QString annPassword = "first secret";
const QString bob = "bob@example.org";
const QString bobPassword = "bob's password";
const QString carol = "carol@example.org";
const QString carolPassword = "probe password";

// Takes bytes rather than a QString, so the caller decides the encoding. The expected digests are
// thus worked out apart from SettingsDialog::passwordDigest(), which has its own choice of
// encoding to be tested.
QString md5(const QByteArray& bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex());
}
} // namespace

// The settings dialog against the real service: when OK checks the account, what is stored
// and when, and the options.
class TestSettingsDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void formStartsOnAboutWithStoredValues();
    void optionBoxesShowTheStoredOptions_data();
    void optionBoxesShowTheStoredOptions();
    void linksPointAtTheService();
    void linkWithoutBrowserSaysSo();
    void passwordDigest_data();
    void passwordDigest();
    void editingTheUserNameEmptiesThePassword();
    void okChecksTheAccountOnlyWhenItChanged_data();
    void okChecksTheAccountOnlyWhenItChanged();
    void failedTransferIsReportedAsSuch_data();
    void failedTransferIsReportedAsSuch();
    void anotherLogInDoesNotAnswerTheCheck();
    void storesExactlyTheCheckedAccount();
    void refusedCheckLeavesTheSessionWorking();
    void plainHttpAddressIsRefused();
    void newServiceAddressLogsOutAndChecksThere();
    void aboutTellsWhatAndWhere();
    void withoutKeyringTheUserIsToldOnce();
    void withoutKeyringChild();

private:
    // Finds a widget of the current dialog by its object name in the form. The name and the type
    // must both match, otherwise the result is null.
    template <typename T> T* child(const char* name) const { return m_dialog->findChild<T*>(name); }
    void pressOk();
    // True in the second process that withoutKeyringTheUserIsToldOnce() starts. The variable both
    // marks that process and carries the address of the service to use.
    static bool isChild() { return qEnvironmentVariableIsSet("KERBO_TEST_CHILD_SERVICE"); }

    // Started in the parent process alone. The child talks to the parent's server, so port and
    // address must not be taken from this member there.
    KerboServerFixture m_server;
    RequestWatch m_probe;
    // Made in init() and deleted in cleanup(). newServiceAddressLogsOutAndChecksThere() replaces
    // the dialog midway, so this pointer must be kept up to date for cleanup() to delete the right
    // one.
    SettingsDialog* m_dialog = nullptr;
    ModalCatcher* m_catcher = nullptr;
};

void TestSettingsDialog::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    if (isChild()) {
        // Run by withoutKeyringTheUserIsToldOnce, against the parent's service.
        KerboService::instance()->setBaseUrl(qEnvironmentVariable("KERBO_TEST_CHILD_SERVICE"));
        return;
    }
    QVERIFY2(m_server.start(), qPrintable(m_server.log()));
    m_server.addUser(ann, annPassword, 0);
    m_server.addUser(bob, bobPassword, 1);
    m_server.addUser(carol, carolPassword, 1);
    // The group lets refusedCheckLeavesTheSessionWorking() see whether carol's session still has
    // its group rights.
    QVERIFY(m_server.addGroup(carol, "Probe") > 0);
    KerboService::instance()->setBaseUrl(m_server.baseUrl());
}

void TestSettingsDialog::cleanupTestCase()
{
    // Also reached in the child process, where the server was not started, so stopping must be
    // harmless there.
    m_server.stop();
}

void TestSettingsDialog::init()
{
    // Lets a test run only in the process it belongs to. In the parent, withoutKeyringChild gives
    // false != true and is skipped, while the other tests give false != false and run. In the
    // child, withoutKeyringChild gives true != true, which is false, and runs.
    if (isChild() != (QTest::currentTestFunction() == QLatin1String("withoutKeyringChild")))
        QSKIP("runs in the other process");
    KerboSettings* settings = KerboSettings::instance();
    // The settings are written before the dialog is made, because the form is filled from them.
    // The two options differ on purpose of the checks: a form that mixed them up would show in
    // formStartsOnAboutWithStoredValues().
    settings->setUsername(ann);
    settings->setPassword(md5(annPassword.toLatin1()));
    settings->setAutostart("true");
    settings->setAutoupdate("false");
    m_dialog = new SettingsDialog;
    // The tests look up and fill widgets before the dialog is first shown, so the form has to
    // exist by now.
    m_dialog->ensureBuilt();
    // Collects the message boxes of one test. A fresh catcher for each test lets them compare the
    // number of messages with 1.
    m_catcher = new ModalCatcher;
}

void TestSettingsDialog::cleanup()
{
    delete m_catcher;
    delete m_dialog;
    // Cleared so that a cleanup() after an init() that stopped at the skip would delete null
    // instead of a dangling pointer.
    m_catcher = nullptr;
    m_dialog = nullptr;
    // KerboSettings and KerboService are singletons, so an address set by one test would carry
    // over to the next. Tests point the service at a proxy, a failing service or a second server,
    // hence the return to the shared one below.
    KerboSettings::instance()->setServiceUrl(QString());
    if (!isChild())
        KerboService::instance()->setBaseUrl(m_server.baseUrl());
}

// Shows the dialog and clicks the real button. Callers fill the fields beforehand, so showing must
// not overwrite what was typed. The click is handled synchronously: when this returns, the request
// of the account check has been made, and RequestWatch::newest() can be asked for it.
void TestSettingsDialog::pressOk()
{
    m_dialog->show();
    child<QDialogButtonBox>("buttonBox")->button(QDialogButtonBox::Ok)->click();
}

void TestSettingsDialog::formStartsOnAboutWithStoredValues()
{
    // Index 2 is the About page and index 0 the connection page, so reordering the tabs in the
    // form breaks these numbers.
    QCOMPARE(child<QTabWidget>("tabWidget")->currentIndex(), 2);
    QCOMPARE(m_dialog->size(), QSize(304, 200));
    QVERIFY(m_dialog->windowFlags() & Qt::WindowStaysOnTopHint);
    QCOMPARE(child<QLineEdit>("lineEditUsername")->text(), ann);
    QCOMPARE(child<QLineEdit>("lineEditPassword")->echoMode(), QLineEdit::Password);
    // This box stands for the autostart option, which init() stored as "true".
    QVERIFY(child<QCheckBox>("checkBoxRoSS")->isChecked());
    // Only exactly "true" counts as yes.
    QVERIFY(!child<QCheckBox>("checkBoxAutoUpdate")->isChecked());

    m_dialog->selectConnectionTab();
    QCOMPARE(child<QTabWidget>("tabWidget")->currentIndex(), 0);
}

void TestSettingsDialog::optionBoxesShowTheStoredOptions_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("checked");
    QTest::newRow("true") << "true" << true;
    QTest::newRow("false") << "false" << false;
    QTest::newRow("anything else") << "yes" << false;
    // A first start: never stored yet, so the first-run default that start-up writes.
    QTest::newRow("never stored") << "" << true;
}

void TestSettingsDialog::optionBoxesShowTheStoredOptions()
{
    QFETCH(QString, stored);
    QFETCH(bool, checked);
    KerboSettings::instance()->setAutostart(stored);
    KerboSettings::instance()->setAutoupdate(stored);
    // The member dialog was built in init() with other values, so a new one is needed to read the
    // options just stored.
    SettingsDialog dialog;
    dialog.ensureBuilt();
    QCOMPARE(dialog.findChild<QCheckBox*>("checkBoxRoSS")->isChecked(), checked);
    QCOMPARE(dialog.findChild<QCheckBox*>("checkBoxAutoUpdate")->isChecked(), checked);
}

void TestSettingsDialog::linksPointAtTheService()
{
    m_dialog->show();
    QVERIFY(child<QLabel>("label")->text().contains("href=\"" + m_server.baseUrl() + "/signup\""));
    QVERIFY(
        child<QLabel>("label_2")->text().contains("href=\"" + m_server.baseUrl() + "/forgot\""));
    // Without this flag a QLabel emits linkActivated instead of handing the address to
    // QDesktopServices, and a click would open nothing by itself.
    QVERIFY(child<QLabel>("label")->openExternalLinks());
}

void TestSettingsDialog::linkWithoutBrowserSaysSo()
{
    // Declared first, so it is destroyed last: the handlers are removed while the fake browser is
    // still in place.
    const FakeBrowser none(FakeBrowser::FindsNoBrowser);
    WebBrowser::install();
    // URL handlers belong to the whole process. The guard removes them even when a check below
    // returns early, so that later tests do not inherit them.
    const auto uninstall = qScopeGuard([] {
        QDesktopServices::unsetUrlHandler("http");
        QDesktopServices::unsetUrlHandler("https");
    });
    m_dialog->show();
    m_dialog->selectConnectionTab();
    auto* signUp = child<QLabel>("label");
    // Eight pixels from the left edge at half height must fall on the link text. A changed
    // alignment or a plain text before the link would make the click miss it.
    QTest::mouseClick(signUp, Qt::LeftButton, {}, QPoint(8, signUp->height() / 2));

    QTRY_COMPARE(m_catcher->messages.size(), 1);
    const ModalCatcher::Message message = m_catcher->messages.first();
    QCOMPARE(message.title, QString("Kerbo"));
    QCOMPARE(message.text, QString("No web browser opened the address."));
    QVERIFY2(message.details.contains(m_server.baseUrl() + "/signup"), qPrintable(message.details));
    QVERIFY(m_dialog->isVisible());
}

void TestSettingsDialog::passwordDigest_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("digest");
    QTest::newRow("empty") << ""
                           << "d41d8cd98f00b204e9800998ecf8427e";
    QTest::newRow("ascii") << "password"
                           << "5f4dcc3b5aa765d61d8327deb882cf99";
    // The digest is taken over Latin-1 bytes: ä is the single byte e4 and ö is f6, where UTF-8
    // would use two bytes for each. The hex escapes end where they should because s and r are not
    // hex digits.
    QTest::newRow("latin-1") << QString::fromUtf8("pässwörd") << md5("p\xe4ssw\xf6rd");
    // Characters outside Latin-1 turn into question marks, so "€uro✓" is hashed as "?uro?".
    // Different passwords can therefore share a digest, and a change of encoding would alter the
    // digest of such passwords.
    QTest::newRow("beyond latin-1") << QString::fromUtf8("€uro✓") << md5("?uro?");
}

void TestSettingsDialog::passwordDigest()
{
    QFETCH(QString, typed);
    QFETCH(QString, digest);
    QCOMPARE(SettingsDialog::passwordDigest(typed), digest);
}

void TestSettingsDialog::editingTheUserNameEmptiesThePassword()
{
    // The stored digest is put into the field when the dialog is shown.
    m_dialog->show();
    auto* password = child<QLineEdit>("lineEditPassword");
    QVERIFY(!password->text().isEmpty());
    // A key press counts as an edit by the user. QLineEdit::setText() does not emit textEdited, so
    // it could not stand in for typing here. The digest in the password field belongs to the old
    // name and must not be sent with a new one.
    QTest::keyClick(child<QLineEdit>("lineEditUsername"), Qt::Key_X);
    QVERIFY(password->text().isEmpty());
}

void TestSettingsDialog::okChecksTheAccountOnlyWhenItChanged_data()
{
    QTest::addColumn<QString>("user");     // typed into the e-mail field; null: left alone
    QTest::addColumn<QString>("password"); // typed into the password field; null: left alone
    QTest::addColumn<bool>("autostart");
    QTest::addColumn<bool>("autoupdate");
    QTest::addColumn<bool>("checked"); // a log-in request is made
    QTest::addColumn<QString>("storedUser");
    QTest::addColumn<QString>("storedPassword");

    // What init() stored. A row that keeps ann's account expects this digest afterwards, whether
    // there was no check or a refused one.
    const QString annDigest = md5(annPassword.toLatin1());
    QTest::newRow("untouched") << QString() << QString() << true << true << false << ann
                               << annDigest;
    // The typed text differs from the digest shown in the field, but its own digest equals the
    // stored one, so the account counts as unchanged and no request is made.
    QTest::newRow("same password typed again")
        << QString() << annPassword << false << true << false << ann << annDigest;
    QTest::newRow("other password, refused")
        << QString() << "not the password" << true << false << true << ann << annDigest;
    // The one row in which the stored user changes. The test derives from storedUser != ann that
    // the service is expected to accept.
    QTest::newRow("other user, accepted")
        << bob << bobPassword << false << false << true << bob << md5(bobPassword.toLatin1());
    // A new name alone is enough for a check. It is refused, since ann's digest does not open
    // bob's account, and ann stays stored.
    QTest::newRow("other user, password not typed")
        << bob << QString() << true << true << true << ann << annDigest;
}

void TestSettingsDialog::okChecksTheAccountOnlyWhenItChanged()
{
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(bool, autostart);
    QFETCH(bool, autoupdate);
    QFETCH(bool, checked);
    QFETCH(QString, storedUser);
    QFETCH(QString, storedPassword);

    // Sets the starting point for loginSinceArmed(), so logins of earlier tests do not count.
    m_probe.arm();

    // Null means left alone, which is not the same as an empty text typed into the field.
    if (!user.isNull())
        child<QLineEdit>("lineEditUsername")->setText(user);
    if (!password.isNull())
        child<QLineEdit>("lineEditPassword")->setText(password);
    child<QCheckBox>("checkBoxRoSS")->setChecked(autostart);
    child<QCheckBox>("checkBoxAutoUpdate")->setChecked(autoupdate);
    pressOk();
    // Fetched before the event loop runs again, so the spies are connected before the answer can
    // arrive. They are read only in the rows that expect a check.
    ServiceReply* check = RequestWatch::newest();
    QSignalSpy logged(check, &ServiceReply::logged);
    QSignalSpy notlogged(check, &ServiceReply::notlogged);

    // OK hides the dialog at once; the options are stored and applied in every case, the
    // account only once the service has accepted it.
    QVERIFY(!m_dialog->isVisible());
    KerboSettings* settings = KerboSettings::instance();
    QCOMPARE(settings->autostart(), QString(autostart ? "true" : "false"));
    QCOMPARE(settings->autoupdate(), QString(autoupdate ? "true" : "false"));
    // The option has a visible effect outside the settings: the autostart entry exists exactly
    // when the box was ticked. In the "same password typed again" row it must be absent.
    QCOMPARE(QFile::exists(GlobalAutorun::entryPath()), autostart);
    // Still ann even in the row where bob will be accepted, because his answer has not come in
    // yet.
    QCOMPARE(settings->username(), ann);
    QCOMPARE(m_probe.loginSinceArmed(), QString(checked ? "login called" : "no login"));

    if (checked) {
        // The sum waits for either outcome. Which of the two came is compared with the row
        // afterwards, so a wrong outcome fails at once instead of timing out.
        QTRY_COMPARE(logged.size() + notlogged.size(), 1);
        const bool accepted = !logged.isEmpty();
        QCOMPARE(accepted, storedUser != ann);
        QTRY_COMPARE(m_catcher->messages.size(), 1);
        const ModalCatcher::Message message = m_catcher->messages.first();
        QCOMPARE(message.title, QString("Kerbo"));
        if (accepted) {
            // The user hears that the account went through.
            QCOMPARE(message.icon, QMessageBox::Information);
            QCOMPARE(message.text, QString("Your account has been accepted."));
            QCOMPARE(message.details, QString("Kerbo is signed in as %1.").arg(storedUser));
            QVERIFY(!m_dialog->isVisible());
        } else {
            // Refused: the dialog comes back with the service's text and the values typed.
            QCOMPARE(message.icon, QMessageBox::Critical);
            QCOMPARE(message.text, QString("Login fail"));
            QVERIFY(!notlogged.first().first().toString().isEmpty());
            QCOMPARE(message.details, "The service said: " + notlogged.first().first().toString());
            // The box belongs to the dialog that came back, so it appears over the form the user
            // has to correct.
            QCOMPARE(message.parent.data(), m_dialog);
            QVERIFY(m_dialog->isVisible());
            QCOMPARE(child<QLineEdit>("lineEditUsername")->text(), user.isNull() ? ann : user);
        }
    }
    QCOMPARE(settings->username(), storedUser);
    QCOMPARE(settings->password(), storedPassword);

    // Runs for the accepted row alone: bob is stored by now, and his typed password is still in
    // the field.
    if (checked && storedUser != ann) {
        // The field now holds the typed password, whose digest is the stored one: OK again
        // sends nothing.
        m_probe.arm();
        pressOk();
        QCOMPARE(m_probe.loginSinceArmed(), QString("no login"));
    }
}

void TestSettingsDialog::failedTransferIsReportedAsSuch_data()
{
    QTest::addColumn<QString>("failure");
    QTest::newRow("service stopped") << "stopped";
    QTest::newRow("service silent") << "silent";
}

// Points the service at an address that does not answer and expects the transport error in the
// message, with the dialog back and the stored account unchanged.
void TestSettingsDialog::failedTransferIsReportedAsSuch()
{
    QFETCH(QString, failure);
    const FailingService service(failure, m_server.port());
    const QString address = service.address();
    QVERIFY(!address.isEmpty());
    const QString reason = FailingService::reasonFor(failure);
    // Set on the singleton after init() built the dialog, so the check must take its address from
    // the service at the time of OK. cleanup() puts the shared address back.
    KerboService::instance()->setBaseUrl(address);

    // A different password is needed to get a request at all, since an unchanged account is not
    // checked.
    child<QLineEdit>("lineEditPassword")->setText("another password");
    pressOk();
    QTRY_COMPARE(m_catcher->messages.size(), 1);
    // Not "Invalid login information": the password may well be right.
    QCOMPARE(m_catcher->messages.first().details,
             QString("Could not reach the service at %1: %2").arg(address, reason));
    QVERIFY(m_dialog->isVisible());
    QCOMPARE(KerboSettings::instance()->password(), md5(annPassword.toLatin1()));
}

// Two logins overlap: bob's check is held in the proxy while ann's login is answered first. The
// dialog must react to the reply of its own request, or ann's success would be taken as approval
// of bob's wrong password.
void TestSettingsDialog::anotherLogInDoesNotAnswerTheCheck()
{
    HoldingProxy proxy(m_server.port());
    // Requests containing the held text wait in the proxy and the others pass. "email=bob"
    // therefore stops the check but not ann's login.
    proxy.hold("email=bob");
    KerboService* service = KerboService::instance();
    service->setBaseUrl(proxy.url());

    child<QLineEdit>("lineEditUsername")->setText(bob);
    child<QLineEdit>("lineEditPassword")->setText("not bob's password");
    pressOk();
    // Makes sure the check has reached the proxy before ann logs in. Otherwise the order of the
    // two would be left to chance.
    QTRY_COMPARE(proxy.held(), 1);

    // Meanwhile the upload dialog logs in with the stored account, and is accepted.
    QSignalSpy logged(service->login(ann, md5(annPassword.toLatin1())), &ServiceReply::logged);
    QTRY_COMPARE(logged.size(), 1);
    QCOMPARE(KerboSettings::instance()->username(), ann);

    proxy.release();
    // The first message to appear has to be bob's refusal. One caused by ann's login would already
    // be in the list and fail the comparison of the text.
    QTRY_COMPARE(m_catcher->messages.size(), 1);
    QCOMPARE(m_catcher->messages.first().details,
             QString("The service said: Wrong e-mail or password"));
    QVERIFY(m_dialog->isVisible());
    QCOMPARE(KerboSettings::instance()->username(), ann);
    QCOMPARE(KerboSettings::instance()->password(), md5(annPassword.toLatin1()));
}

// The account to store is the one sent with the request, not whatever the fields hold when the
// answer arrives. Bob is sent, carol is typed during the wait, and bob must be stored.
void TestSettingsDialog::storesExactlyTheCheckedAccount()
{
    HoldingProxy proxy(m_server.port());
    proxy.hold("email=bob");
    KerboService* service = KerboService::instance();
    service->setBaseUrl(proxy.url());

    child<QLineEdit>("lineEditUsername")->setText(bob);
    child<QLineEdit>("lineEditPassword")->setText(bobPassword);
    pressOk();
    // Connected while the proxy still holds the request, so the answer cannot slip by.
    QSignalSpy logged(RequestWatch::newest(), &ServiceReply::logged);
    QTRY_COMPARE(proxy.held(), 1);
    // The user goes on typing while the check waits.
    m_dialog->show();
    child<QLineEdit>("lineEditUsername")->setText(carol);
    child<QLineEdit>("lineEditPassword")->setText("typed later");

    proxy.release();
    QTRY_COMPARE(logged.size(), 1);
    QCOMPARE(KerboSettings::instance()->username(), bob);
    QCOMPARE(KerboSettings::instance()->password(), md5(bobPassword.toLatin1()));
    QTRY_COMPARE(m_catcher->messages.size(), 1);
    QCOMPARE(m_catcher->messages.first().details, QString("Kerbo is signed in as %1.").arg(bob));
}

void TestSettingsDialog::refusedCheckLeavesTheSessionWorking()
{
    // Logged in as carol, who has a group, as the upload dialog would be.
    KerboService* service = KerboService::instance();
    QSignalSpy logged(service->login(carol, md5(carolPassword.toLatin1())), &ServiceReply::logged);
    QTRY_COMPARE(logged.size(), 1);

    // The name field still holds ann, so the refused check is for ann while the open session is
    // carol's. A check that replaced the session at once would lose carol's login and her group.
    child<QLineEdit>("lineEditPassword")->setText("not the password");
    pressOk();
    QTRY_COMPARE(m_catcher->messages.size(), 1);
    QCOMPARE(m_catcher->messages.first().details,
             QString("The service said: Wrong e-mail or password"));

    // The session and the credentials that obtained it still go together: the next upload
    // (which asks nothing of the settings) goes through.
    QVERIFY(service->isLogged());
    QVERIFY(service->canUseGroups());
    // Asking the service proves more than the local flags above: the session itself must still be
    // accepted there.
    QSignalSpy groups(service->getGroups(), &ServiceReply::getgroups);
    QTRY_COMPARE(groups.size(), 1);
    QPixmap picture(8, 8);
    picture.fill(Qt::blue);
    QSignalSpy posted(service->postScreenshot(QString(), QString(), picture, 0),
                      &ServiceReply::posted);
    QTRY_COMPARE(posted.size(), 1);
    // The upload yields an address on the same service, which shows that the post was really
    // carried out.
    QVERIFY(posted.first().first().toString().startsWith(m_server.baseUrl()));
}

void TestSettingsDialog::plainHttpAddressIsRefused()
{
    // The refusal is settled at build time, so in a build that allows such addresses there is
    // nothing to test.
    if (KERBO_ALLOW_INSECURE_SERVICE_URL)
        QSKIP("built to allow plain http off the loopback");
    m_probe.arm();
    child<QLineEdit>("lineEditServiceUrl")->setText("http://shots.example.com");
    // Ticked to show that a refused address stops everything. A refused account still lets the
    // options be stored, but here the address is judged first and the option must stay "false".
    child<QCheckBox>("checkBoxAutoUpdate")->setChecked(true);
    pressOk();

    QTRY_COMPARE(m_catcher->messages.size(), 1);
    const ModalCatcher::Message message = m_catcher->messages.first();
    QCOMPARE(message.icon, QMessageBox::Warning);
    QCOMPARE(message.details, QString("The address http://shots.example.com is plain http:// on "
                                      "another machine: your e-mail and password would travel in "
                                      "clear. Use an https:// address."));
    QCOMPARE(message.parent.data(), m_dialog);
    // Nothing is stored or sent; the dialog stays with what was typed.
    QVERIFY(m_dialog->isVisible());
    QCOMPARE(child<QLineEdit>("lineEditServiceUrl")->text(), QString("http://shots.example.com"));
    // cleanup() clears the stored address after each test, and with none stored the setting reads
    // as the built-in one.
    QCOMPARE(KerboSettings::instance()->serviceUrl(), QString(KERBO_SERVICE_URL));
    QCOMPARE(KerboSettings::instance()->autoupdate(), QString("false"));
    QCOMPARE(m_probe.loginSinceArmed(), QString("no login"));
}

void TestSettingsDialog::newServiceAddressLogsOutAndChecksThere()
{
    KerboServerFixture other;
    QVERIFY(other.start());
    // The same account exists on both servers, so the check after the move can succeed without any
    // change to name or password.
    QVERIFY(other.addUser(ann, annPassword, 0));
    KerboService* service = KerboService::instance();
    // The service follows the setting, as in the program.
    service->setBaseUrl(QString());
    KerboSettings::instance()->setServiceUrl(m_server.baseUrl());
    QSignalSpy logged(service->login(ann, md5(annPassword.toLatin1())), &ServiceReply::logged);
    QTRY_COMPARE(logged.size(), 1);
    QVERIFY(service->isLogged());
    // The dialog from init() was built before the address was stored. A new one shows it in the
    // field.
    delete m_dialog;
    m_dialog = new SettingsDialog;
    m_dialog->ensureBuilt();
    QCOMPARE(child<QLineEdit>("lineEditServiceUrl")->text(), m_server.baseUrl());

    // The trailing slash is dropped before storing: the comparisons below expect the address
    // without it, and the links would otherwise contain a double slash.
    child<QLineEdit>("lineEditServiceUrl")->setText(other.baseUrl() + "/");
    pressOk();
    QSignalSpy checked(RequestWatch::newest(), &ServiceReply::logged);
    // Checked before the event loop runs again: the old session must end with the change of
    // address, not when the new service answers.
    QVERIFY(!service->isLogged());
    QCOMPARE(KerboSettings::instance()->serviceUrl(), other.baseUrl());
    QCOMPARE(service->baseUrl(), other.baseUrl());

    // The unchanged account is checked against the new service, and kept.
    QTRY_COMPARE(checked.size(), 1);
    QVERIFY(service->isLogged());
    // One login at the new server, found in its own log, shows that the request really went there
    // and was not sent twice.
    QTRY_COMPARE(other.log().count(" /api2/user/login "), 1);
    QTRY_COMPARE(m_catcher->messages.size(), 1);
    QCOMPARE(m_catcher->messages.first().details, QString("Kerbo is signed in as %1.").arg(ann));
    QCOMPARE(KerboSettings::instance()->username(), ann);
    QCOMPARE(KerboSettings::instance()->password(), md5(annPassword.toLatin1()));

    // The links follow.
    m_dialog->show();
    QVERIFY(child<QLabel>("label")->text().contains("href=\"" + other.baseUrl() + "/signup\""));
    QVERIFY(child<QLabel>("label_2")->text().contains("href=\"" + other.baseUrl() + "/forgot\""));
}

void TestSettingsDialog::aboutTellsWhatAndWhere()
{
    m_dialog->show();
    QCOMPARE(child<QLabel>("labelAboutName")->text(), QString("Kerbo"));
    QCOMPARE(child<QLabel>("labelAboutVersion")->text(),
             QString("Version %1").arg(appVersionText()));
    QCOMPARE(child<QLabel>("labelAboutService")->text(),
             QString("Service: %1").arg(m_server.baseUrl()));
    QCOMPARE(child<QLabel>("labelAboutAccount")->text(), QString("Signed in as %1").arg(ann));

    // The label is brought up to date when the dialog is shown, so hiding and showing it again is
    // what makes the change visible.
    KerboSettings::instance()->setUsername(QString());
    m_dialog->hide();
    m_dialog->show();
    QCOMPARE(child<QLabel>("labelAboutAccount")->text(), QString("No account signed in"));
}

// The bus address is read from the environment of a process, so the case needs a process of its
// own. The child runs withoutKeyringChild() alone, and its exit code carries the result.
void TestSettingsDialog::withoutKeyringTheUserIsToldOnce()
{
    // The same test program, on a bus without a keyring, against this service.
    QProcess process;
    // Starts from the full environment, so that the child keeps what it needs to run, such as the
    // display and library settings.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    environment.insert("KERBO_TEST_CHILD_SERVICE", m_server.baseUrl());
    process.setProcessEnvironment(environment);
    // Joins both output channels, so that readAll() below gives the child's whole report when it
    // fails.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QCoreApplication::applicationFilePath(), {"withoutKeyringChild"});
    // Two minutes leave room for the child's own waits. Should the time run out, the test fails
    // here without looking at the exit code.
    QVERIFY(process.waitForFinished(120000));
    QVERIFY2(process.exitCode() == 0, process.readAll().constData());
}

void TestSettingsDialog::withoutKeyringChild()
{
    KerboSettings* settings = KerboSettings::instance();
    // The digest that init() stored found no keyring.
    QTRY_VERIFY(settings->passwordInMemoryOnly());

    child<QLineEdit>("lineEditUsername")->setText(bob);
    child<QLineEdit>("lineEditPassword")->setText(bobPassword);
    pressOk();
    QSignalSpy logged(RequestWatch::newest(), &ServiceReply::logged);
    QTRY_COMPARE(logged.size(), 1);
    QTRY_COMPARE(m_catcher->messages.size(), 1);
    QCOMPARE(m_catcher->messages.first().title, QString("Kerbo"));
    QCOMPARE(m_catcher->messages.first().text, QString("Your account has been accepted."));
    QCOMPARE(m_catcher->messages.first().details,
             QString("Kerbo is signed in as %1.\n\nNo keyring is available to keep the "
                     "password, so Kerbo will ask for it again at the next start.")
                 .arg(bob));
    QCOMPARE(settings->password(), md5(bobPassword.toLatin1()));

    // Once: a second account in the same run is not announced again.
    child<QLineEdit>("lineEditUsername")->setText(ann);
    child<QLineEdit>("lineEditPassword")->setText(annPassword);
    pressOk();
    QSignalSpy loggedAgain(RequestWatch::newest(), &ServiceReply::logged);
    QTRY_COMPARE(loggedAgain.size(), 1);
    QCOMPARE(settings->username(), ann);
    // Two messages in total, one for each account. The last one is the plain text without the
    // keyring notice, although the password is again not kept.
    QTRY_COMPARE(m_catcher->messages.size(), 2);
    QCOMPARE(m_catcher->messages.last().details, QString("Kerbo is signed in as %1.").arg(ann));
}

// Supplies main() with the application object. The moc include after it is needed because the
// Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestSettingsDialog)
#include "tst_settingsdialog.moc"
