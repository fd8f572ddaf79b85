// SPDX-License-Identifier: GPL-3.0-or-later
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

// A missing file and an empty one both give an empty string.
QString entryText()
{
    QFile file(entryFile());
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Replaces the whole file, so callers pass the old text along with what they add. A failed QVERIFY
// leaves only this helper: the test is marked as failed but its next lines still run.
void writeEntry(const QString& text)
{
    QDir().mkpath(autostartDir());
    QFile file(entryFile());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text.toUtf8());
}

// Collects the Exec lines of all groups in file order, so a duplicate or a changed action shows up
// too.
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

// The tests share one autostart folder on disk, and init() clears it before each of them and
// before each data row.
class TestGlobalAutorun : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        QDir(autostartDir()).removeRecursively();
        // One test puts a plain file where the folder belongs, and this removes it. Otherwise the
        // later tests could not create the folder. When there is none, the failed removal is
        // ignored.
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
        // Starts from another path, so the final check shows that the entry was rewritten and not
        // just left alone.
        QVERIFY(GlobalAutorun::enable(QStringLiteral("/old/place/Kerbo")));
        QVERIFY(GlobalAutorun::enable());
        QVERIFY(GlobalAutorun::enable());
        // Hidden files are listed as well, so a leftover with a leading dot would also count as a
        // second entry.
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
        // Set before the calls, as it makes any warning from here to the end of this test a
        // failure.
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
        QVERIFY(GlobalAutorun::disable());
        QVERIFY(GlobalAutorun::disable());
        QVERIFY(!QFile::exists(entryFile()));
    }

    void enableReportsAnUnwritableFolder()
    {
        // A file where the autostart folder belongs.
        QDir().mkpath(qEnvironmentVariable("XDG_CONFIG_HOME"));
        // A file in the way stops the folder from being created whatever rights the test runs
        // with, which taking away write permission would not do for root.
        QFile blocker(autostartDir());
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        QVERIFY(!GlobalAutorun::enable());
        // The failed call must not have replaced what was in its way.
        QVERIFY(QFileInfo(autostartDir()).isFile());
    }

    // A desktop's start-up settings write their choice into Kerbo's own entry; a start of
    // Kerbo corrects its own keys and keeps the rest.
    void enableKeepsWhatTheDesktopWrote_data()
    {
        QTest::addColumn<QString>("desktopLine");
        // What isDisabledByDesktop() has to answer, both before and after the next enable().
        QTest::addColumn<bool>("disabled");
        QTest::newRow("Hidden=true") << "Hidden=true" << true;
        QTest::newRow("GNOME's disable") << "X-GNOME-Autostart-enabled=false" << true;
        QTest::newRow("a KDE key") << "X-KDE-autostart-phase=2" << false;
        QTest::newRow("a translated comment") << "Comment[de]=Bildschirmfotos teilen" << false;
    }

    void enableKeepsWhatTheDesktopWrote()
    {
        QFETCH(QString, desktopLine);
        QFETCH(bool, disabled);
        QVERIFY(GlobalAutorun::enable(QStringLiteral("/old/place/Kerbo")));
        // The desktop's line goes at the end of the main group, and a second group with its own
        // Name and Exec follows, to show that only the main group is corrected.
        writeEntry(entryText() + desktopLine +
                   QStringLiteral("\n[Desktop Action capture]\n"
                                  "Name=Capture\nExec=kerbo\n"));
        QCOMPARE(GlobalAutorun::isDisabledByDesktop(), disabled);

        QVERIFY(GlobalAutorun::enable());
        const QString text = entryText();
        // The main group gets the current path, while the action keeps its own command.
        QCOMPARE(execLines(), QStringList({'"' + QCoreApplication::applicationFilePath() + '"',
                                           QStringLiteral("kerbo")}));
        QCOMPARE(text.count(desktopLine), 1);
        // The line has to stay ahead of the action's header, because a key belongs to the group it
        // stands under.
        QVERIFY(text.indexOf(desktopLine) < text.indexOf(QLatin1String("[Desktop Action")));
        // enable() writes this key itself, with the value true. In the GNOME row the file
        // therefore held it twice, and only the desktop's false may remain.
        QCOMPARE(text.count(QLatin1String("X-GNOME-Autostart-enabled=")), 1);
        QCOMPARE(text.count(QLatin1String("Name=")), 2);
        QCOMPARE(GlobalAutorun::isDisabledByDesktop(), disabled);
    }

    // The user turning start at log-in on in Kerbo's settings takes a desktop's disable back.
    void overrideTurnsItOnAgain()
    {
        QVERIFY(GlobalAutorun::enable());
        // The KDE key is no disable, so it has to come through the override untouched.
        writeEntry(entryText() + QStringLiteral("Hidden=true\nX-KDE-autostart-phase=2\n"));
        // Both ways of disabling are now in the entry, and the override has to undo both: the
        // Hidden line goes away altogether and the GNOME key returns to true.
        writeEntry(entryText().replace(QStringLiteral("X-GNOME-Autostart-enabled=true"),
                                       QStringLiteral("X-GNOME-Autostart-enabled=false")));
        QVERIFY(GlobalAutorun::isDisabledByDesktop());

        QVERIFY(GlobalAutorun::enable(GlobalAutorun::DesktopChoice::Override));
        QVERIFY(!GlobalAutorun::isDisabledByDesktop());
        const QString text = entryText();
        QVERIFY(!text.contains(QLatin1String("Hidden")));
        QVERIFY(text.contains(QLatin1String("X-GNOME-Autostart-enabled=true\n")));
        QVERIFY(text.contains(QLatin1String("X-KDE-autostart-phase=2\n")));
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
        // A marker left by the row before would satisfy the wait below at once.
        QFile::remove(marker);
        const QString dir = root + '/' + folder;
        QVERIFY(QDir().mkpath(dir));
        const QString program = dir + QStringLiteral("/Kerbo");
        QFile script(program);
        QVERIFY(script.open(QIODevice::WriteOnly));
        // Renamed into place, so the marker never shows up half written.
        script.write("#!/bin/sh\nprintf '%s' \"$0\" > '" + marker.toUtf8() + ".part' && mv '" +
                     marker.toUtf8() + ".part' '" + marker.toUtf8() + "'\n");
        // Closed before the launch: Linux refuses to run a file that is still open for writing,
        // and the text may still be in the buffer.
        script.close();
        script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                              QFileDevice::ExeOwner);

        QVERIFY(GlobalAutorun::enable(program));
        QProcess launch;
        launch.start(gio, {QStringLiteral("launch"), entryFile()});
        QVERIFY(launch.waitForFinished());
        QCOMPARE(launch.exitCode(), 0);

        // gio's exit code tells only that the launch went through. The program runs on its own, so
        // its marker may come later.
        QTRY_VERIFY(QFile::exists(marker));
        QFile started(marker);
        QVERIFY(started.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(started.readAll()), program);
    }
};

QTEST_GUILESS_MAIN(TestGlobalAutorun)
#include "tst_globalautorun.moc"
