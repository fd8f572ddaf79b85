// SPDX-License-Identifier: GPL-3.0-or-later
#include "globalautorun.h"
#include "kerbosettings.h"
#include "mainwindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFile>
#include <QTest>

// Kept outside the unnamed namespace below, because Q_INIT_RESOURCE declares a function that has
// to be found in the global namespace.
static void initKerboResources()
{
    Q_INIT_RESOURCE(kerbo);
}

namespace {

// Needs XDG_CONFIG_HOME to be set; without it the path would start at /autostart.
QString entryFile()
{
    return qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/autostart/KerboQt.desktop");
}

// Gives the value of the first Exec line, without the five characters of the key, or an empty
// string when the file or the line is missing. A line Exec="/a/Kerbo" gives "/a/Kerbo" with its
// quotes.
QString execLine()
{
    QFile file(entryFile());
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    for (const QByteArray& line : file.readAll().split('\n')) {
        if (line.startsWith("Exec="))
            return QString::fromUtf8(line.mid(5));
    }
    return QString();
}

// The entry holds the path in double quotes. A plain pattern is enough only while the path of the
// test program has no character that needs an escape.
const QString kCurrentProgram = QStringLiteral("\"%1\"");

} // namespace

// What a start of the program does to the settings and to start at log-in.
class TestFirstRun : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { initKerboResources(); }

    // Runs before every test and every data row, so each begins like a first start, with neither a
    // stored choice nor an entry.
    void init()
    {
        KerboSettings* settings = KerboSettings::instance();
        settings->remove(QStringLiteral("Autostart"));
        settings->remove(QStringLiteral("Autoupdate"));
        QFile::remove(entryFile());
    }

    void firstStartTurnsBothOnAndWritesTheEntry()
    {
        // Constructing the window is the start under test; it is never shown.
        MainWindow window;
        KerboSettings* settings = KerboSettings::instance();
        QCOMPARE(settings->autostart(), QStringLiteral("true"));
        QCOMPARE(settings->autoupdate(), QStringLiteral("true"));
        QCOMPARE(execLine(), kCurrentProgram.arg(QCoreApplication::applicationFilePath()));
    }

    void startFollowsTheStoredChoice_data()
    {
        QTest::addColumn<QString>("autostart");
        QTest::addColumn<QString>("autoupdate");
        // Whether the entry file is expected to exist after the start.
        QTest::addColumn<bool>("entry");
        QTest::newRow("autostart false removes the entry") << "false"
                                                           << "false" << false;
        QTest::newRow("autostart true writes it") << "true"
                                                  << "false" << true;
        // Flags are compared exactly: anything but "true" is off.
        QTest::newRow("autostart TRUE is not true") << "TRUE"
                                                    << "true" << false;
        QTest::newRow("autostart 1 is not true") << "1"
                                                 << "true" << false;
    }

    void startFollowsTheStoredChoice()
    {
        QFETCH(QString, autostart);
        QFETCH(QString, autoupdate);
        QFETCH(bool, entry);
        KerboSettings* settings = KerboSettings::instance();
        // Stored before the window exists, because the window's constructor is what acts on them.
        settings->setAutostart(autostart);
        settings->setAutoupdate(autoupdate);
        // An entry from an earlier start, at the place the program was installed then.
        QVERIFY(GlobalAutorun::enable(QStringLiteral("/opt/old place/Kerbo")));

        // The old entry makes both outcomes count: where autostart is off the file has to be
        // removed, and where it is on the old path has to be replaced by the current one.
        MainWindow window;
        // A start obeys the stored text without rewriting it: TRUE stays TRUE although it counts
        // as off.
        QCOMPARE(settings->autostart(), autostart);
        QCOMPARE(settings->autoupdate(), autoupdate);
        QCOMPARE(QFile::exists(entryFile()), entry);
        if (entry)
            QCOMPARE(execLine(), kCurrentProgram.arg(QCoreApplication::applicationFilePath()));
    }

    // The desktop's "do not start Kerbo" holds through Kerbo's next start, and the settings
    // show start at log-in as off.
    void desktopDisableSurvivesARestart()
    {
        KerboSettings::instance()->setAutostart(QStringLiteral("true"));
        QVERIFY(GlobalAutorun::enable(QStringLiteral("/opt/old place/Kerbo")));
        {
            // The scope closes the file, so the added line is written out before the window
            // starts.
            QFile entry(entryFile());
            QVERIFY(entry.open(QIODevice::Append));
            entry.write("Hidden=true\n");
        }

        MainWindow window;
        // The path is brought up to date even though the entry is disabled.
        QCOMPARE(execLine(), kCurrentProgram.arg(QCoreApplication::applicationFilePath()));
        QFile entry(entryFile());
        QVERIFY(entry.open(QIODevice::ReadOnly));
        // Splitting compares whole lines, so a longer line that merely contains this text would
        // not pass.
        QVERIFY(entry.readAll().split('\n').contains("Hidden=true"));
        QVERIFY(GlobalAutorun::isDisabledByDesktop());
        // The test holds no pointer to the dialog, so it looks it up by object name.
        auto* settings = findTopLevel(QStringLiteral("SettingsDialog"));
        QVERIFY(settings);
        settings->show();
        auto* box = settings->findChild<QCheckBox*>(QStringLiteral("checkBoxRoSS"));
        QVERIFY(box);
        // The stored autostart is still "true" here, so the box has to follow the desktop's
        // choice, not the setting alone.
        QVERIFY(!box->isChecked());
        settings->hide();
    }

private:
    // Gives null when no top-level widget has the name; the caller checks for it.
    static QWidget* findTopLevel(const QString& name)
    {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (widget->objectName() == name)
                return widget;
        }
        return nullptr;
    }
};

QTEST_MAIN(TestFirstRun)
#include "tst_firstrun.moc"
