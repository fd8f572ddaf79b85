#include "globalautorun.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

namespace {

// Read from the environment, not from the class, so a wrong location fails the test.
QString autostartDir()
{
    return qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/autostart");
}

QString entryFile()
{
    return autostartDir() + QStringLiteral("/KerboQt.desktop");
}

QStringList execLines()
{
    QFile file(entryFile());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList lines;
    for (const QByteArray& line : file.readAll().split('\n')) {
        if (line.startsWith("Exec="))
            lines << QString::fromUtf8(line.mid(5));
    }
    return lines;
}

} // namespace

class TestGlobalAutorun : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        QDir(autostartDir()).removeRecursively();
        QFile::remove(autostartDir());
    }

    void enableWritesTheCurrentProgram()
    {
        QVERIFY(GlobalAutorun::enable());
        QCOMPARE(GlobalAutorun::entryPath(), entryFile());
        // The build directory holds no character that needs an escape.
        QCOMPARE(execLines(), QStringList{'"' + QCoreApplication::applicationFilePath() + '"'});
    }

    void enableTwiceLeavesOneEntry()
    {
        QVERIFY(GlobalAutorun::enable(QStringLiteral("/old/place/Kerbo")));
        QVERIFY(GlobalAutorun::enable());
        QVERIFY(GlobalAutorun::enable());
        QCOMPARE(QDir(autostartDir()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("KerboQt.desktop")});
        QCOMPARE(execLines(), QStringList{'"' + QCoreApplication::applicationFilePath() + '"'});
    }

    void disableRemovesTheEntry()
    {
        QVERIFY(GlobalAutorun::enable());
        QVERIFY(GlobalAutorun::disable());
        QVERIFY(!QFile::exists(entryFile()));
    }

    void disableWithoutEntryIsSilent()
    {
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
        QVERIFY(GlobalAutorun::disable());
        QVERIFY(GlobalAutorun::disable());
        QVERIFY(!QFile::exists(entryFile()));
    }

    void enableReportsAnUnwritableFolder()
    {
        // A file where the autostart folder belongs.
        QDir().mkpath(qEnvironmentVariable("XDG_CONFIG_HOME"));
        QFile blocker(autostartDir());
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        QVERIFY(!GlobalAutorun::enable());
        QVERIFY(QFileInfo(autostartDir()).isFile());
    }

    // The desktop's own parser (GLib's, which GNOME, Xfce and most others use to start the
    // autostart entries) must start exactly the program at that path.
    void pathRoundTripsThroughTheDesktop_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::newRow("blanks") << QStringLiteral("My Programs/Kerbo 1.1");
        QTest::newRow("double quotes") << QStringLiteral("the \"best\" tools");
        QTest::newRow("single quote") << QStringLiteral("Kerbo's place");
        QTest::newRow("shell characters") << QStringLiteral("a$HOME`id`;&|<>*?#()~ b");
        QTest::newRow("backslashes") << QStringLiteral("back\\slash \\\\double\\");
        // No row with '%': the entry escapes it as %%, as the format says, but GLib looks the
        // program up before it expands %% and so cannot start such a path at all.
        QTest::newRow("tab and newline") << QStringLiteral("tab\there\nnewline");
        QTest::newRow("non-ASCII") << QStringLiteral("Bildschirmfotos für Jürgen");
    }

    void pathRoundTripsThroughTheDesktop()
    {
        QFETCH(QString, folder);
        const QString gio = QStandardPaths::findExecutable(QStringLiteral("gio"));
        QVERIFY2(!gio.isEmpty(), "gio (libglib2.0-bin) is needed to parse the entry");

        const QString root = qEnvironmentVariable("KERBO_TEST_TMP");
        const QString marker = root + QStringLiteral("/started");
        QFile::remove(marker);
        const QString dir = root + '/' + folder;
        QVERIFY(QDir().mkpath(dir));
        const QString program = dir + QStringLiteral("/Kerbo");
        QFile script(program);
        QVERIFY(script.open(QIODevice::WriteOnly));
        // Renamed into place, so the marker never shows up half written.
        script.write("#!/bin/sh\nprintf '%s' \"$0\" > '" + marker.toUtf8() + ".part' && mv '" +
                     marker.toUtf8() + ".part' '" + marker.toUtf8() + "'\n");
        script.close();
        script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                              QFileDevice::ExeOwner);

        QVERIFY(GlobalAutorun::enable(program));
        QProcess launch;
        launch.start(gio, {QStringLiteral("launch"), entryFile()});
        QVERIFY(launch.waitForFinished());
        QCOMPARE(launch.exitCode(), 0);

        QTRY_VERIFY(QFile::exists(marker));
        QFile started(marker);
        QVERIFY(started.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(started.readAll()), program);
    }
};

QTEST_GUILESS_MAIN(TestGlobalAutorun)
#include "tst_globalautorun.moc"
