// SPDX-License-Identifier: GPL-3.0-or-later
#include "commandline.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTest>

// Kerbo's command line as the shell and the desktop's shortcuts meet it: the real program's
// exit code and what it prints, and the capture each --capture value asks for.
class TestCommandLine : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs each slot with the `_data` slot of the same name: that one fills a table, and
    // the test then runs once for each row, fetching the columns by name. Renaming one of a pair
    // means renaming the other.
    void programAnswers_data();
    void programAnswers();
    void captureValues_data();
    void captureValues();
    void withoutDisplaySaysSo_data();
    void withoutDisplaySaysSo();
    void speaksTheUsersLanguage();
};

// Asking for the version or the help exits with 0 and prints to stdout alone; a command line that
// cannot be read exits with 2 and prints the reason, then the usage, to stderr alone.
void TestCommandLine::programAnswers_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    // Whole-output patterns; an empty one means that stream stays empty.
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");

    // `(?s)` lets the dots run over line ends, so other lines may stand before, between and after
    // the two fixed parts. The brackets and bars are escaped because they belong to the text.
    const QString usage =
        "(?s).*Usage: Kerbo \\[options\\].*--capture <screen\\|region\\|window>.*";
    QTest::newRow("--version") << QStringList{"--version"} << 0 << "kerbo 1\\.1\\.0 \\(110\\)\n"
                               << "";
    QTest::newRow("--help") << QStringList{"--help"} << 0 << usage << "";
    QTest::newRow("-h") << QStringList{"-h"} << 0 << usage << "";
    // The capture here is a valid one, so only the precedence of --help explains the exit code 0.
    QTest::newRow("--help wins over --capture")
        << QStringList{"--capture", "region", "--help"} << 0 << usage << "";
    QTest::newRow("unknown option") << QStringList{"--frobnicate"} << 2 << ""
                                    << "Unknown option 'frobnicate'.\n" + usage;
    QTest::newRow("unknown capture") << QStringList{"--capture", "desktop"} << 2 << ""
                                     << "Unknown capture 'desktop': use screen, region or "
                                        "window.\n" +
                                            usage;
    QTest::newRow("capture without its value") << QStringList{"--capture"} << 2 << ""
                                               << "Missing value after '--capture'.\n" + usage;
    // One capture in each spelling, so the two forms must count as the same option.
    QTest::newRow("two captures") << QStringList{"--capture", "screen", "--capture=region"} << 2
                                  << ""
                                  << "Only one --capture at a time.\n" + usage;
    QTest::newRow("stray argument") << QStringList{"screen"} << 2 << ""
                                    << "Unexpected argument 'screen'.\n" + usage;
    QTest::newRow("value in the wrong case")
        << QStringList{"--capture=Screen"} << 2 << ""
        << "Unknown capture 'Screen': use screen, region or window.\n" + usage;
}

void TestCommandLine::programAnswers()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, out);
    QFETCH(QString, err);

    QProcess kerbo;
    kerbo.start(KERBO_PROGRAM, arguments);
    QVERIFY(kerbo.waitForFinished(30000));
    // Checked before the exit code, which means nothing after a crash.
    QCOMPARE(kerbo.exitStatus(), QProcess::NormalExit);
    QCOMPARE(kerbo.exitCode(), exitCode);
    // The pattern must cover the whole stream, so a stray warning before or after the expected
    // text fails the row.
    const auto matches = [](const QString& pattern, const QByteArray& text) {
        if (pattern.isEmpty())
            return text.isEmpty();
        const QRegularExpression whole(QRegularExpression::anchoredPattern(pattern));
        return whole.match(QString::fromLocal8Bit(text)).hasMatch();
    };
    const QByteArray stdOut = kerbo.readAllStandardOutput();
    const QByteArray stdErr = kerbo.readAllStandardError();
    QVERIFY2(matches(out, stdOut), stdOut.constData());
    QVERIFY2(matches(err, stdErr), stdErr.constData());
}

void TestCommandLine::captureValues_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("capture"); // -1: none
    QTest::newRow("no option") << QStringList{} << -1;
    QTest::newRow("screen") << QStringList{"--capture", "screen"} << int(CaptureKind::Screen);
    QTest::newRow("region") << QStringList{"--capture=region"} << int(CaptureKind::Region);
    QTest::newRow("window") << QStringList{"--capture", "window"} << int(CaptureKind::Window);
}

void TestCommandLine::captureValues()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, capture);
    // The program's path stands first, as in QCoreApplication::arguments(). In the "no option" row
    // it is the entire list, and must not be taken for a stray argument.
    const CommandLine parsed = CommandLine::parse(QStringList{"/usr/bin/Kerbo"} + arguments);
    QCOMPARE(parsed.action, CommandLine::Action::Run);
    QCOMPARE(parsed.capture ? int(*parsed.capture) : -1, capture);
    // Joining with '=' brings both spellings to one form: {"--capture", "screen"} becomes
    // "--capture=screen", as "--capture=region" already is, and the section after the first '=' is
    // the bare name.
    if (parsed.capture) {
        // The name the bus and the desktop entry use is the one the option reads.
        QCOMPARE(CommandLine::captureName(*parsed.capture), arguments.join('=').section('=', 1));
    }
}

void TestCommandLine::withoutDisplaySaysSo_data()
{
    QTest::addColumn<QString>("display"); // empty: none named
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("err");
    // There is no `(?s)` here, so `.*` stops at the line end: the message has to be a single line,
    // whatever follows the full stop.
    const QString none = "Kerbo needs a graphical session \\(an X11 or Wayland desktop\\), and "
                         "there is none here: neither DISPLAY nor WAYLAND_DISPLAY is set\\..*\n";
    // The toolkit may say first which display it tried.
    const QString silent =
        "(?s)(.*\n)?Kerbo needs a graphical session, and it could not open "
        "the desktop's display \\(DISPLAY=\":99999\", WAYLAND_DISPLAY=\"\"\\)\\.\n";
    QTest::newRow("console") << QString() << QStringList{} << none;
    // A capture request changes nothing: the message is the same as for a plain start.
    QTest::newRow("console, a capture asked for")
        << QString() << QStringList{"--capture", "region"} << none;
    QTest::newRow("a display nothing answers on") << ":99999" << QStringList{} << silent;
}

// A console or an ssh session: Kerbo says what it needs and ends with 1, no abort.
void TestCommandLine::withoutDisplaySaysSo()
{
    QFETCH(QString, display);
    QFETCH(QStringList, arguments);
    QFETCH(QString, err);
    // Starts from the test's own environment so that the rest of it still reaches the program.
    // QT_QPA_PLATFORM goes too, since it could choose a platform that needs no display.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        environment.remove(name);
    // With an empty column DISPLAY stays unset, which is not the same as set to nothing.
    if (!display.isEmpty())
        environment.insert("DISPLAY", display);
    // No Kerbo to hand the request to.
    environment.insert("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    QProcess kerbo;
    kerbo.setProcessEnvironment(environment);
    kerbo.start(KERBO_PROGRAM, arguments);
    QVERIFY(kerbo.waitForFinished(30000));
    // Read before the checks, so that a failing exit code is reported with what the program said.
    const QByteArray stdErr = kerbo.readAllStandardError();
    // Qt aborts when it can load no platform plugin, and that would show up here as a crash exit.
    QCOMPARE(kerbo.exitStatus(), QProcess::NormalExit);
    QVERIFY2(kerbo.exitCode() == 1, stdErr.constData());
    QVERIFY2(QRegularExpression(QRegularExpression::anchoredPattern(err))
                 .match(QString::fromLocal8Bit(stdErr))
                 .hasMatch(),
             stdErr.constData());
    QVERIFY(kerbo.readAllStandardOutput().isEmpty());
}

// What the command line prints is translated as the windows are.
void TestCommandLine::speaksTheUsersLanguage()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("LANG", "de_DE.UTF-8");
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        environment.remove(name);
    environment.insert("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    // Gives back "exit N" instead of the output when the code is not the expected one, so the text
    // checks below fail and print that code. QVERIFY cannot stand in here: it returns without a
    // value, and this lambda returns a string.
    const auto run = [&](const QStringList& arguments, int exitCode) {
        QProcess kerbo;
        kerbo.setProcessEnvironment(environment);
        kerbo.start(KERBO_PROGRAM, arguments);
        if (!kerbo.waitForFinished(30000) || kerbo.exitCode() != exitCode)
            return QString("exit %1").arg(kerbo.exitCode());
        // Decoded as UTF-8 because LANG above asks the program for it, whatever locale the test
        // runs in. stderr comes first, so the `startsWith` checks below look at the start of the
        // error message.
        return QString::fromUtf8(kerbo.readAllStandardError() + kerbo.readAllStandardOutput());
    };
    const QString wrong = run({"screen"}, 2);
    QVERIFY2(wrong.startsWith("Unerwartetes Argument 'screen'.\n"), qPrintable(wrong));
    QVERIFY2(wrong.contains("Kerbo nimmt den Bildschirm"), qPrintable(wrong));
    // No display is named in this environment, so the exit code 0 also shows that the help does
    // not need one.
    const QString help = run({"--help"}, 0);
    QVERIFY2(help.contains("Diese Hilfe zeigen und beenden."), qPrintable(help));
    const QString console = run({}, 1);
    QVERIFY2(console.startsWith("Kerbo braucht eine grafische Sitzung"), qPrintable(console));
}

// Without a GUI application the test needs no display itself; the program runs as a separate
// process, with its own environment.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
