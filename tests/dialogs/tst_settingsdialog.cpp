#include "globalautorun.h"
#include "kerboserverfixture.h"
#include "kerboservice.h"
#include "kerbosettings.h"
#include "loginprobe.h"
#include "modalcatcher.h"
#include "settingsdialog.h"

#include <QCheckBox>
#include <QCryptographicHash>
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTest>

namespace {
const QString ann = "ann@example.org";
const QString annPassword = "first secret";
const QString bob = "bob@example.org";
const QString bobPassword = "bob's password";
const QString carol = "carol@example.org";
const QString carolPassword = "probe";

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
    void passwordDigest_data();
    void passwordDigest();
    void editingTheUserNameEmptiesThePassword();
    void okChecksTheAccountOnlyWhenItChanged_data();
    void okChecksTheAccountOnlyWhenItChanged();
    void unreachableServiceSaysInvalidLogin();

private:
    template <typename T> T* child(const char* name) const { return m_dialog->findChild<T*>(name); }
    void pressOk();

    KerboServerFixture m_server;
    LoginProbe m_probe{carol, md5(carolPassword.toLatin1())};
    SettingsDialog* m_dialog = nullptr;
    ModalCatcher* m_catcher = nullptr;
};

void TestSettingsDialog::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY2(m_server.start(), qPrintable(m_server.log()));
    m_server.addUser(ann, annPassword, 0);
    m_server.addUser(bob, bobPassword, 1);
    m_server.addUser(carol, carolPassword, 1);
    QVERIFY(m_server.addGroup(carol, "Probe") > 0);
    KerboService::instance()->setBaseUrl(m_server.baseUrl());
}

void TestSettingsDialog::cleanupTestCase()
{
    m_server.stop();
}

void TestSettingsDialog::init()
{
    KerboSettings* settings = KerboSettings::instance();
    settings->setUsername(ann);
    settings->setPassword(md5(annPassword.toLatin1()));
    settings->setAutostart("true");
    settings->setAutoupdate("false");
    m_dialog = new SettingsDialog;
    m_catcher = new ModalCatcher;
}

void TestSettingsDialog::cleanup()
{
    delete m_catcher;
    delete m_dialog;
    KerboService::instance()->setBaseUrl(m_server.baseUrl());
}

void TestSettingsDialog::pressOk()
{
    m_dialog->show();
    child<QDialogButtonBox>("buttonBox")->button(QDialogButtonBox::Ok)->click();
}

void TestSettingsDialog::formStartsOnAboutWithStoredValues()
{
    QCOMPARE(child<QTabWidget>("tabWidget")->currentIndex(), 2);
    QCOMPARE(m_dialog->size(), QSize(304, 200));
    QVERIFY(m_dialog->windowFlags() & Qt::WindowStaysOnTopHint);
    QCOMPARE(child<QLineEdit>("lineEditUsername")->text(), ann);
    QCOMPARE(child<QLineEdit>("lineEditPassword")->echoMode(), QLineEdit::Password);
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
    SettingsDialog dialog;
    QCOMPARE(dialog.findChild<QCheckBox*>("checkBoxRoSS")->isChecked(), checked);
    QCOMPARE(dialog.findChild<QCheckBox*>("checkBoxAutoUpdate")->isChecked(), checked);
}

void TestSettingsDialog::linksPointAtTheService()
{
    m_dialog->show();
    QVERIFY(child<QLabel>("label")->text().contains("href=\"" + m_server.baseUrl() + "/signup\""));
    QVERIFY(
        child<QLabel>("label_2")->text().contains("href=\"" + m_server.baseUrl() + "/forgot\""));
    QVERIFY(child<QLabel>("label")->openExternalLinks());
}

void TestSettingsDialog::passwordDigest_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("digest");
    QTest::newRow("empty") << ""
                           << "d41d8cd98f00b204e9800998ecf8427e";
    QTest::newRow("ascii") << "password"
                           << "5f4dcc3b5aa765d61d8327deb882cf99";
    QTest::newRow("latin-1") << QString::fromUtf8("pässwörd") << md5("p\xe4ssw\xf6rd");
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
    auto* password = child<QLineEdit>("lineEditPassword");
    QVERIFY(!password->text().isEmpty());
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

    const QString annDigest = md5(annPassword.toLatin1());
    QTest::newRow("untouched") << QString() << QString() << true << true << false << ann
                               << annDigest;
    QTest::newRow("same password typed again")
        << QString() << annPassword << false << true << false << ann << annDigest;
    QTest::newRow("other password, refused")
        << QString() << "not the password" << true << false << true << ann << annDigest;
    QTest::newRow("other user, accepted")
        << bob << bobPassword << false << false << true << bob << md5(bobPassword.toLatin1());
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

    KerboService* service = KerboService::instance();
    QVERIFY(m_probe.arm());
    QSignalSpy logged(service, &KerboService::logged);
    QSignalSpy notlogged(service, &KerboService::notlogged);

    if (!user.isNull())
        child<QLineEdit>("lineEditUsername")->setText(user);
    if (!password.isNull())
        child<QLineEdit>("lineEditPassword")->setText(password);
    child<QCheckBox>("checkBoxRoSS")->setChecked(autostart);
    child<QCheckBox>("checkBoxAutoUpdate")->setChecked(autoupdate);
    pressOk();

    // OK hides the dialog at once; the options are stored and applied in every case, the
    // account only once the service has accepted it.
    QVERIFY(!m_dialog->isVisible());
    KerboSettings* settings = KerboSettings::instance();
    QCOMPARE(settings->autostart(), QString(autostart ? "true" : "false"));
    QCOMPARE(settings->autoupdate(), QString(autoupdate ? "true" : "false"));
    QCOMPARE(QFile::exists(GlobalAutorun::entryPath()), autostart);
    QCOMPARE(settings->username(), ann);
    QCOMPARE(m_probe.loginSinceArmed(), QString(checked ? "login called" : "no login"));

    if (checked) {
        QTRY_COMPARE(logged.size() + notlogged.size(), 1);
        const bool accepted = !logged.isEmpty();
        QCOMPARE(accepted, storedUser != ann);
        if (accepted) {
            QVERIFY(m_catcher->messages.isEmpty());
            QVERIFY(!m_dialog->isVisible());
        } else {
            // Refused: the dialog comes back with the service's text and the values typed.
            QTRY_COMPARE(m_catcher->messages.size(), 1);
            QCOMPARE(m_catcher->messages.first().text, notlogged.first().first().toString());
            QVERIFY(!m_catcher->messages.first().text.isEmpty());
            QCOMPARE(m_catcher->messages.first().parent.data(), m_dialog);
            QVERIFY(m_dialog->isVisible());
            QCOMPARE(child<QLineEdit>("lineEditUsername")->text(), user.isNull() ? ann : user);
        }
    }
    QCOMPARE(settings->username(), storedUser);
    QCOMPARE(settings->password(), storedPassword);

    if (checked && storedUser != ann) {
        // The field now holds the typed password, whose digest is the stored one: OK again
        // sends nothing.
        QVERIFY(m_probe.arm());
        pressOk();
        QCOMPARE(m_probe.loginSinceArmed(), QString("no login"));
    }
}

void TestSettingsDialog::unreachableServiceSaysInvalidLogin()
{
    // Nothing listens on the stopped fixture's port any more.
    KerboServerFixture gone;
    QVERIFY(gone.start());
    const QString address = gone.baseUrl();
    gone.stop();
    KerboService::instance()->setBaseUrl(address);

    child<QLineEdit>("lineEditPassword")->setText("another password");
    pressOk();
    QTRY_COMPARE(m_catcher->messages.size(), 1);
    QCOMPARE(m_catcher->messages.first().text, QString("Invalid login information"));
    QCOMPARE(KerboSettings::instance()->password(), md5(annPassword.toLatin1()));
}

QTEST_MAIN(TestSettingsDialog)
#include "tst_settingsdialog.moc"
