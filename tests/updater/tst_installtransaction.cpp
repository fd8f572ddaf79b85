// SPDX-License-Identifier: GPL-3.0-or-later
#include "installtransaction.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

// What the next start does with what an interrupted update left in the installation.
class TestInstallTransaction : public QObject
{
    Q_OBJECT

    static bool write(const QString& path, const QByteArray& content)
    {
        // Makes the missing parent folders first, so a test can write .kerbo-update/0.new straight
        // into an empty directory.
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
    }

    // A file that cannot be opened reads as "(none)", so a lost file is not mistaken for an empty
    // one.
    static QByteArray read(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
    }

private slots:
    // Has to run before QSettings is first used: on Linux it moves the config location, so the
    // clear() in a later test empties a test store and not the user's settings.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void anUnfinishedStagingIsRemoved()
    {
        QTemporaryDir install;
        QVERIFY(write(install.filePath("Kerbo"), "old"));
        // There is a staged file but no journal, so recover has nothing to finish and must drop
        // the folder.
        QVERIFY(write(install.filePath(".kerbo-update/0.new"), "half a file"));
        InstallTransaction::recover(install.path());
        QCOMPARE(read(install.filePath("Kerbo")), QByteArray("old"));
        // The Hidden filter is needed because .kerbo-update begins with a dot; without it a
        // leftover folder would not be listed.
        QCOMPARE(
            QDir(install.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList({"Kerbo"}));
    }

    void aJournalOutOfTheRulesIsNotFollowed_data()
    {
        QTest::addColumn<QByteArray>("journal");
        // The move line before the refused set line is well formed, yet Kerbo must stay "old": one
        // bad line voids the whole journal.
        QTest::newRow("a protected setting") << QByteArray(
            "kerbo-install-journal 1\nmove 0 Kerbo\nset ServiceUrl http%3A%2F%2Fevil\nend\n");
        // %2F decodes to a slash, so followed blindly this would write ../Kerbo, which is
        // root/Kerbo in the test below.
        QTest::newRow("a path out")
            << QByteArray("kerbo-install-journal 1\nmove 0 ..%2FKerbo\nend\n");
        // The move is the same valid one as in the first row; what is missing is the closing end
        // line.
        QTest::newRow("cut off") << QByteArray("kerbo-install-journal 1\nmove 0 Kerbo\n");
        QTest::newRow("garbage") << QByteArray("\x01\x02");
    }

    void aJournalOutOfTheRulesIsNotFollowed()
    {
        QFETCH(QByteArray, journal);
        // Starts from an empty store, so a key found at the end can only come from this row's
        // journal.
        QSettings("Kerbo", "Kerbo").clear();
        QTemporaryDir root;
        // The installation sits one level down, so that a path climbing out still lands inside the
        // temporary root, where it can be looked for.
        const QString install = root.filePath("install");
        QVERIFY(write(install + "/Kerbo", "old"));
        QVERIFY(write(install + "/.kerbo-update/0.new", "new"));
        QVERIFY(write(install + "/.kerbo-update/journal", journal));
        InstallTransaction::recover(install);
        QCOMPARE(read(install + "/Kerbo"), QByteArray("old"));
        QVERIFY(!QFile::exists(root.filePath("Kerbo")));
        QVERIFY(!QFile::exists(install + "/.kerbo-update"));
        QVERIFY(QSettings("Kerbo", "Kerbo").allKeys().isEmpty());
    }

    void aStagingLinkLeadsNowhere()
    {
        QTemporaryDir install, outside;
        QVERIFY(write(outside.filePath("keep"), "kept"));
        QVERIFY(QFile::link(outside.path(), install.filePath(".kerbo-update")));
        InstallTransaction transaction(install.path());
        QVERIFY(transaction.begin());
        // The descriptor comes back open and belongs to the caller, who closes it before going on.
        const int fd = transaction.createStaged("Kerbo", true);
        QVERIFY(fd >= 0);
        ::close(fd);
        // The link went; the folder it led to is as it was.
        QVERIFY(!QFileInfo(install.filePath(".kerbo-update")).isSymLink());
        // A file staged through the link would show up here as a second name beside keep.
        QCOMPARE(QDir(outside.path()).entryList(QDir::Files), QStringList({"keep"}));
        transaction.abandon();
    }
};

QTEST_GUILESS_MAIN(TestInstallTransaction)
#include "tst_installtransaction.moc"
