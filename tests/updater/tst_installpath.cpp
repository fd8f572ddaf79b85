// SPDX-License-Identifier: GPL-3.0-or-later
#include "installpath.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestInstallPath : public QObject
{
    Q_OBJECT

private slots:
    void normalizes_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("plain"); // "!": refused
        QTest::newRow("name") << "Kerbo"
                              << "Kerbo";
        QTest::newRow("dots and doubled slashes") << "./a//b/./c"
                                                  << "a/b/c";
        QTest::newRow("down and up") << "a/../b"
                                     << "b";
        QTest::newRow("the directory itself") << ""
                                              << "";
        QTest::newRow("up") << ".."
                            << "!";
        QTest::newRow("up in the middle") << "a/../../x"
                                          << "!";
        QTest::newRow("absolute") << "/etc/passwd"
                                  << "!";
        QTest::newRow("a blank") << "my file"
                                 << "my file";
    }

    void normalizes()
    {
        QFETCH(QString, path);
        QFETCH(QString, plain);
        QCOMPARE(InstallPath::normalized(path).value_or("!"), plain);
    }

    // Links that are already in the installation are followed before anything is written.
    void followsLinksAlreadyThere()
    {
        QTemporaryDir base, outside;
        QVERIFY(QDir().mkpath(base.path() + "/inner"));
        QVERIFY(QFile::link(base.path() + "/inner", base.path() + "/tolocal"));
        QVERIFY(QFile::link(outside.path(), base.path() + "/toout"));
        QVERIFY(QFile::link(outside.path() + "/gone", base.path() + "/dangling"));
        const QString root = QDir(base.path()).canonicalPath();

        QCOMPARE(InstallPath::resolve(base.path(), "tolocal/new/file").value_or("!"),
                 root + "/tolocal/new/file");
        QCOMPARE(InstallPath::resolve(base.path(), "toout/../inner/x").value_or("!"),
                 root + "/inner/x");
        QCOMPARE(InstallPath::resolve(base.path(), "toout/x").value_or("!"), QString("!"));
        QCOMPARE(InstallPath::resolve(base.path(), "toout").value_or("!"), QString("!"));
        QCOMPARE(InstallPath::resolve(base.path(), "dangling").value_or("!"), QString("!"));
        QCOMPARE(InstallPath::resolve(base.path(), "dangling/x").value_or("!"), QString("!"));
        QCOMPARE(InstallPath::resolve(base.path() + "/missing", "x").value_or("!"), QString("!"));
    }
};

QTEST_GUILESS_MAIN(TestInstallPath)
#include "tst_installpath.moc"
