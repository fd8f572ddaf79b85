// SPDX-License-Identifier: GPL-3.0-or-later
#include "installpath.h"

#include <QTest>

// Runs InstallPath::normalized over a table of paths and compares each result with the expected
// plain form, where a refusal and an accepted path are told apart by a marker string.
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
        // The a cancels the first "..", so the second one would climb above the directory; the x
        // after it does not make the path acceptable.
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
        // A refusal has no value and turns into "!" here, so it stays distinct from the empty
        // path, which is accepted.
        QCOMPARE(InstallPath::normalized(path).value_or("!"), plain);
    }
};

QTEST_GUILESS_MAIN(TestInstallPath)
#include "tst_installpath.moc"
