// SPDX-License-Identifier: GPL-3.0-or-later
#include "kerbosettings.h"
#include "secretstore.h"

#include <kerboconfig.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <iostream>

namespace {
// The digest as the store gives it, waited for on the event loop; "<no answer>" when it never
// comes.
QString readStored(KerboSettings& settings)
{
    QObject context;
    std::optional<QString> answer;
    settings.readPassword(&context, [&answer](const QString& digest, bool) { answer = digest; });
    if (!QTest::qWaitFor([&answer] { return answer.has_value(); }, 20000))
        return QStringLiteral("<no answer>");
    return *answer;
}

// Stores the digest and waits until the store has answered; true when it took it.
bool storePassword(KerboSettings& settings, const QString& digest)
{
    QObject context;
    std::optional<bool> kept;
    settings.setPassword(digest, &context, [&kept](bool stored) { kept = stored; });
    return QTest::qWaitFor([&kept] { return kept.has_value(); }, 20000) && *kept;
}
} // namespace

// The settings store on a private XDG_CONFIG_HOME, with the real keyring of the test bus.
// Other processes are this program again, started with --child and a list of operations.
class TestKerboSettings : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void freshSystemReadsEmpty();
    void setReadRemove_data();
    void setReadRemove();
    void passwordIsNeverInTheFile();
    void legacyPlainPassword();
    void secondProcessSeesWritesAtOnce();
    void withoutSecretStoreNothingIsWrittenInClear();
    void slowKeyringIsAskedAgain();
    void serviceUrl();

private:
    static QString settingsPath();
    static QByteArray fileContents();
    static void requireKeyring();
    // Runs this program as another process: "get:KEY" prints the value, "set:KEY=TEXT" and
    // "remove:KEY" write. Returns the printed lines.
    static QStringList child(const QStringList& operations, bool withBus = true);

    KerboSettings* m_settings = nullptr;
};

QString TestKerboSettings::settingsPath()
{
    return QDir(qEnvironmentVariable("XDG_CONFIG_HOME")).filePath("Kerbo/Kerbo.conf");
}

QByteArray TestKerboSettings::fileContents()
{
    QFile file(settingsPath());
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

void TestKerboSettings::requireKeyring()
{
    if (qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS") == QLatin1String("disabled:"))
        QSKIP("needs the test bus with its keyring (run scripts/test.sh)");
}

QStringList TestKerboSettings::child(const QStringList& operations, bool withBus)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (!withBus)
        environment.insert("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    process.setProcessEnvironment(environment);
    process.start(QCoreApplication::applicationFilePath(), QStringList("--child") + operations);
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return {QStringLiteral("<child failed>")};
    QStringList values;
    for (const QString& line : QString::fromUtf8(process.readAllStandardOutput()).split('\n')) {
        if (line.startsWith("value:"))
            values.append(line.mid(6));
    }
    return values;
}

void TestKerboSettings::init()
{
    QFile::remove(settingsPath());
    m_settings = new KerboSettings;
}

void TestKerboSettings::cleanup()
{
    m_settings->remove("Password");
    delete m_settings;
    SecretStore::setTimeout(5000);
}

void TestKerboSettings::freshSystemReadsEmpty()
{
    QCOMPARE(m_settings->username(), QString());
    QCOMPARE(m_settings->password(), QString());
    QCOMPARE(m_settings->autostart(), QString());
    QCOMPARE(m_settings->autoupdate(), QString());
    QCOMPARE(m_settings->saveDialogPath(), QString());
    QCOMPARE(m_settings->value("successful_update"), QString());
    QCOMPARE(KerboSettings::instance(), KerboSettings::instance());
    delete KerboSettings::instance();
}

using Getter = QString (KerboSettings::*)() const;
using Setter = void (KerboSettings::*)(const QString&);
Q_DECLARE_METATYPE(Getter)
Q_DECLARE_METATYPE(Setter)

void TestKerboSettings::setReadRemove_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<Getter>("getter");
    QTest::addColumn<Setter>("setter");
    QTest::addColumn<QString>("text");

    QTest::newRow("Username") << "Username" << &KerboSettings::username
                              << &KerboSettings::setUsername << "a+b@example.com";
    QTest::newRow("Autostart") << "Autostart" << &KerboSettings::autostart
                               << &KerboSettings::setAutostart << "false";
    // Kept exactly: only "true" means yes to the readers.
    QTest::newRow("Autoupdate capitalised")
        << "Autoupdate" << &KerboSettings::autoupdate << &KerboSettings::setAutoupdate << "True";
    QTest::newRow("Autoupdate digit")
        << "Autoupdate" << &KerboSettings::autoupdate << &KerboSettings::setAutoupdate << "1";
    QTest::newRow("SaveDialogPath")
        << "SaveDialogPath" << &KerboSettings::saveDialogPath << &KerboSettings::setSaveDialogPath
        << QStringLiteral("/home/j\u00f6rg/Bilder, \"neu\"");
}

void TestKerboSettings::setReadRemove()
{
    QFETCH(QString, key);
    QFETCH(Getter, getter);
    QFETCH(Setter, setter);
    QFETCH(QString, text);

    (m_settings->*setter)(text);
    QCOMPARE((m_settings->*getter)(), text);
    QCOMPARE(m_settings->value(key), text);
    // On disk already: a fresh store reads it back.
    QCOMPARE((KerboSettings().*getter)(), text);

    m_settings->remove(key);
    QCOMPARE((m_settings->*getter)(), QString());
    QCOMPARE(KerboSettings().value(key), QString());

    m_settings->setValue(key, text);
    QCOMPARE((m_settings->*getter)(), text);
    m_settings->setValue("successful_update", "false");
    QCOMPARE(m_settings->value("successful_update"), QStringLiteral("false"));
    m_settings->remove("successful_update");
    QCOMPARE(m_settings->value("successful_update"), QString());
}

void TestKerboSettings::passwordIsNeverInTheFile()
{
    requireKeyring();
    const QString first = "0cc175b9c0f1b6a831c399e269772661";
    const QString second = "92eb5ffee6ae2fec3ad71c777531578f";

    QVERIFY(storePassword(*m_settings, first));
    QCOMPARE(m_settings->password(), first);
    QVERIFY(!fileContents().contains(first.toLatin1()));
    QCOMPARE(child({"get:Password"}), QStringList(first));

    // Known at once to the writer, before the store has answered.
    m_settings->setPassword(second);
    QCOMPARE(m_settings->password(), second);
    QTRY_VERIFY(!fileContents().contains(first.toLatin1()) &&
                child({"get:Password"}) == QStringList(second));
    QVERIFY(!fileContents().contains(second.toLatin1()));
    // Even the generic write goes to the secret store.
    m_settings->setValue("Password", first);
    QCOMPARE(m_settings->value("Password"), first);
    QTRY_COMPARE(child({"get:Password"}), QStringList(first));
    QVERIFY(!fileContents().contains(first.toLatin1()));
    // A fresh store knows nothing until it has asked the keyring.
    KerboSettings fresh;
    QCOMPARE(fresh.password(), QString());
    QCOMPARE(readStored(fresh), first);
    QCOMPARE(fresh.password(), first);

    m_settings->remove("Password");
    QCOMPARE(m_settings->password(), QString());
    QCOMPARE(readStored(*m_settings), QString());
    QCOMPARE(child({"get:Password"}), QStringList(QString()));
}

void TestKerboSettings::legacyPlainPassword()
{
    requireKeyring();
    const QString digest = "0cc175b9c0f1b6a831c399e269772661";
    {
        QSettings earlier(QSettings::NativeFormat, QSettings::UserScope, "Kerbo", "Kerbo");
        earlier.setValue("Password", digest);
    }
    QVERIFY(fileContents().contains(digest.toLatin1()));

    // The first read moves it into the keyring; the file keeps only the reference.
    QCOMPARE(m_settings->password(), digest);
    QCOMPARE(readStored(*m_settings), digest);
    QTRY_VERIFY(!fileContents().contains(digest.toLatin1()));
    QVERIFY(fileContents().contains("secret-service:"));
    QCOMPARE(m_settings->password(), digest);
    QCOMPARE(child({"get:Password"}), QStringList(digest));

    QVERIFY(storePassword(*m_settings, m_settings->password()));
    QVERIFY(!fileContents().contains(digest.toLatin1()));
    QCOMPARE(m_settings->password(), digest);

    // What start-up does: a digest in clear moves without being read, and one already moved
    // stays where it is.
    const QString older = "92eb5ffee6ae2fec3ad71c777531578f";
    {
        QSettings earlier(QSettings::NativeFormat, QSettings::UserScope, "Kerbo", "Kerbo");
        earlier.setValue("Password", older);
    }
    m_settings->protectLegacyPassword();
    QTRY_VERIFY(!fileContents().contains(older.toLatin1()));
    const QByteArray moved = fileContents();
    m_settings->protectLegacyPassword();
    QCOMPARE(fileContents(), moved);
    QCOMPARE(m_settings->password(), older);
}

void TestKerboSettings::secondProcessSeesWritesAtOnce()
{
    m_settings->setUsername("first@example.com");
    m_settings->setValue("successful_update", "false");
    QCOMPARE(child({"get:Username", "get:successful_update"}),
             QStringList({"first@example.com", "false"}));

    // And this process sees the other's writes without being restarted.
    QCOMPARE(child({"set:successful_update=true", "set:Autoupdate=false", "remove:Username"}),
             QStringList());
    QCOMPARE(m_settings->value("successful_update"), QStringLiteral("true"));
    QCOMPARE(m_settings->autoupdate(), QStringLiteral("false"));
    QCOMPARE(m_settings->username(), QString());
}

void TestKerboSettings::withoutSecretStoreNothingIsWrittenInClear()
{
    const QString digest = "0cc175b9c0f1b6a831c399e269772661";
    const QString legacy = "92eb5ffee6ae2fec3ad71c777531578f";
    {
        QSettings earlier(QSettings::NativeFormat, QSettings::UserScope, "Kerbo", "Kerbo");
        earlier.setValue("Password", legacy);
    }

    // One run: the legacy value still reads; a new digest holds for the run alone and the
    // file keeps neither.
    QCOMPARE(child({"get:Password", "set:Password=" + digest, "get:Password"}, false),
             QStringList({legacy, digest}));
    QVERIFY(!fileContents().contains(digest.toLatin1()));
    QVERIFY(!fileContents().contains(legacy.toLatin1()));

    // The next run has nothing, and knows it lost the password.
    QCOMPARE(child({"get:Password", "lost:"}, false), QStringList({"", "true"}));
    // Until one is stored again, or the account goes.
    m_settings->setPassword(QString());
    QCOMPARE(child({"lost:"}, false), QStringList({"false"}));
}

void TestKerboSettings::slowKeyringIsAskedAgain()
{
    if (qEnvironmentVariableIsSet("KERBO_TEST_SLOW_KEYRING")) {
        // The child, on a bus of its own whose keyring it may stop and start again.
        const pid_t keyring = qEnvironmentVariableIntValue("KERBO_TEST_SLOW_KEYRING");
        const QString digest = "0cc175b9c0f1b6a831c399e269772661";
        QVERIFY(storePassword(*m_settings, digest));
        SecretStore::setTimeout(300);
        KerboSettings later;

        // The keyring hangs, as one waiting for its unlock prompt does: the read returns at
        // once, the event loop goes on, and the answer is "nothing", in time.
        QCOMPARE(::kill(keyring, SIGSTOP), 0);
        QObject context;
        std::optional<QString> answer;
        later.readPassword(&context, [&answer](const QString& read, bool) { answer = read; });
        QVERIFY(!answer);
        QTRY_VERIFY(answer.has_value());
        QCOMPARE(*answer, QString());
        QCOMPARE(::kill(keyring, SIGCONT), 0);

        // It answers again: the next need asks it, and gets the digest.
        QCOMPARE(readStored(later), digest);
        return;
    }
    requireKeyring();
    // A bus and a keyring of this test's own: stopping the shared one would stall every
    // other test that runs meanwhile.
    QTemporaryDir home;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("HOME", home.path());
    environment.insert("XDG_DATA_HOME", home.filePath("data"));
    environment.insert("XDG_RUNTIME_DIR", home.path());
    QProcess bus;
    bus.setProcessEnvironment(environment);
    bus.start("dbus-daemon", {"--session", "--nofork", "--print-address=1"});
    QVERIFY(bus.waitForReadyRead(10000));
    const QString address = QString::fromUtf8(bus.readLine()).trimmed();
    environment.insert("DBUS_SESSION_BUS_ADDRESS", address);
    QProcess keyring;
    keyring.setProcessEnvironment(environment);
    keyring.start("gnome-keyring-daemon", {"--foreground", "--unlock", "--components=secrets"});
    QVERIFY(keyring.waitForStarted());
    keyring.write("kerbo-test");
    keyring.closeWriteChannel();
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            QProcess ask;
            ask.setProcessEnvironment(environment);
            ask.start("dbus-send",
                      {"--session", "--print-reply", "--dest=org.freedesktop.DBus", "/",
                       "org.freedesktop.DBus.NameHasOwner", "string:org.freedesktop.secrets"});
            ask.waitForFinished();
            return ask.readAllStandardOutput().contains("boolean true");
        }(),
        20000);

    QProcess test;
    environment.insert("KERBO_TEST_SLOW_KEYRING", QString::number(keyring.processId()));
    test.setProcessEnvironment(environment);
    test.setProcessChannelMode(QProcess::MergedChannels);
    test.start(QCoreApplication::applicationFilePath(), {"slowKeyringIsAskedAgain"});
    const bool finished = test.waitForFinished(120000);
    const QByteArray output = test.readAll();
    ::kill(pid_t(keyring.processId()), SIGCONT);
    keyring.terminate();
    keyring.waitForFinished();
    bus.terminate();
    bus.waitForFinished();
    QVERIFY2(finished && test.exitCode() == 0, output.constData());
}

void TestKerboSettings::serviceUrl()
{
    const QString builtIn = KERBO_SERVICE_URL;
    QCOMPARE(m_settings->serviceUrl(), builtIn);

    m_settings->setServiceUrl(" https://shots.example.com/ ");
    QCOMPARE(m_settings->value("ServiceUrl"), QString("https://shots.example.com"));
    QCOMPARE(child({"get:ServiceUrl"}), QStringList("https://shots.example.com"));
    QCOMPARE(KerboSettings().serviceUrl(), QString("https://shots.example.com"));

    // Choosing the built-in address again leaves nothing behind, so a build for another
    // address is followed.
    m_settings->setServiceUrl(builtIn);
    QCOMPARE(m_settings->value("ServiceUrl"), QString());
    QCOMPARE(m_settings->serviceUrl(), builtIn);

    // Put into the file by hand: credentials must not go there in clear.
    if (!KERBO_ALLOW_INSECURE_SERVICE_URL) {
        m_settings->setValue("ServiceUrl", "http://shots.example.com");
        QCOMPARE(m_settings->serviceUrl(), builtIn);
    }
    m_settings->setValue("ServiceUrl", "not an address");
    QCOMPARE(m_settings->serviceUrl(), builtIn);
}

static int runChild(const QStringList& operations)
{
    KerboSettings settings;
    for (const QString& operation : operations) {
        const QString argument = operation.section(':', 1);
        if (operation == "get:Password") {
            std::cout << "value:" << readStored(settings).toStdString() << std::endl;
        } else if (operation.startsWith("get:")) {
            // Marked, so an empty value still makes a line.
            std::cout << "value:" << settings.value(argument).toStdString() << std::endl;
        } else if (operation.startsWith("set:Password=")) {
            storePassword(settings, argument.section('=', 1));
        } else if (operation.startsWith("set:")) {
            settings.setValue(argument.section('=', 0, 0), argument.section('=', 1));
        } else if (operation.startsWith("lost:")) {
            std::cout << "value:" << (settings.passwordLost() ? "true" : "false") << std::endl;
        } else if (operation.startsWith("remove:")) {
            settings.remove(argument);
        }
    }
    return 0;
}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QStringList arguments = app.arguments();
    if (arguments.value(1) == "--child")
        return runChild(arguments.mid(2));
    TestKerboSettings test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_kerbosettings.moc"
