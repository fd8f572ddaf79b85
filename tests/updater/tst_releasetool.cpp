// SPDX-License-Identifier: GPL-3.0-or-later
#include "updatefixture.h"
#include "updatesignature.h"

#include <QDir>
#include <QDirIterator>
#include <QDomDocument>
#include <QDomElement>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// The publisher's side: keys, signatures and the release folder a kerbo-server serves.
class TestReleaseTool : public QObject
{
    Q_OBJECT

private slots:
    void keygenKeepsTheSecretPrivate()
    {
        QTemporaryDir dir;
        const QString key = dir.filePath("publisher.key");
        QByteArray out;
        QCOMPARE(UpdateFixture::runTool({"keygen", key}, &out), 0);
        const QByteArray publicHex = out.trimmed();
        const auto keys = UpdateSignature::parsePublicKeys(QString::fromLatin1(publicHex));
        QVERIFY2(keys && keys->size() == 1, out.constData());
        QCOMPARE(QFile::permissions(key) & 0x0777, QFile::ReadUser | QFile::WriteUser);
        QFile file(key);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray secret = QByteArray::fromHex(file.readAll().trimmed());
        QCOMPARE(UpdateSignature::publicKeyOf(secret), keys->first());

        // A second keygen never replaces the key.
        QVERIFY(UpdateFixture::runTool({"keygen", key}) != 0);
        QVERIFY(file.seek(0));
        QCOMPARE(QByteArray::fromHex(file.readAll().trimmed()), secret);
    }

    void wrongUseEndsWithAMessage_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("nothing") << QStringList();
        QTest::newRow("unknown command") << QStringList{"release"};
        QTest::newRow("sign without version")
            << QStringList{"sign", "--key", UpdateFixture::publisherKey(), "x"};
        QTest::newRow("bad version") << QStringList{
            "publish", "--key", UpdateFixture::publisherKey(), "--version", "abc", "--from", ".",
            "--data",  "."};
        QTest::newRow("not a key")
            << QStringList{"sign", "--key", "/etc/hostname", "--version", "1", "/etc/hostname"};
    }

    void wrongUseEndsWithAMessage()
    {
        QFETCH(QStringList, arguments);
        QByteArray out;
        QVERIFY(UpdateFixture::runTool(arguments, &out) != 0);
        QVERIFY(out.startsWith("kerbo-release: "));
    }

    void publishLaysOutARelease()
    {
        QTemporaryDir install, data;
        QVERIFY(QDir().mkpath(install.filePath("share")));
        const QByteArray program = UpdateFixture::elf(2000);
        for (const auto& [path, content] : {std::pair<QString, QByteArray>{"Kerbo", program},
                                            {"Updater", program},
                                            {"share/read me.txt", "hello"}}) {
            QFile file(install.filePath(path));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        QByteArray out;
        const QStringList publish = {"publish",      "--key",  UpdateFixture::publisherKey(),
                                     "--version",    "111",    "--from",
                                     install.path(), "--data", data.path()};
        QCOMPARE(UpdateFixture::runTool(publish, &out), 0);

        const QDir release(data.filePath("downloads/versions/111/linux"));
        QFile scriptFile(release.filePath("update.xml"));
        QVERIFY(scriptFile.open(QIODevice::ReadOnly));
        QDomDocument script;
        QVERIFY(script.setContent(&scriptFile));
        QStringList downloads;
        const QDomNodeList nodes = script.elementsByTagName("download");
        for (int i = 0; i < nodes.size(); ++i) {
            const QDomElement e = nodes.item(i).toElement();
            QCOMPARE(e.parentNode().nodeName(), QString("current"));
            downloads << e.attribute("url") + " " + e.attribute("path");
        }
        QCOMPARE(downloads, QStringList({"Kerbo Kerbo", "Updater Updater",
                                         "share/read%20me.txt share/read me.txt"}));

        // Each file is there with the signature for its path in release 111.
        QFile pub(UpdateFixture::publisherKey().replace(".key", ".pub"));
        QVERIFY(pub.open(QIODevice::ReadOnly));
        const QList<QByteArray> keys =
            UpdateSignature::parsePublicKeys(QString::fromLatin1(pub.readAll())).value();
        for (const QString path : {"Kerbo", "Updater", "share/read me.txt"}) {
            QFile file(release.filePath(path)), sig(release.filePath(path + ".sig"));
            QVERIFY(file.open(QIODevice::ReadOnly) && sig.open(QIODevice::ReadOnly));
            UpdateSignature check(111, path);
            check.addData(file.readAll());
            QVERIFY2(check.verify(sig.readAll(), keys), qPrintable(path));
        }
        // No secret ever reaches the service's folder.
        QFile secret(UpdateFixture::publisherKey());
        QVERIFY(secret.open(QIODevice::ReadOnly));
        const QByteArray secretHex = secret.readAll().trimmed();
        QDirIterator it(data.path(), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile f(it.next());
            QVERIFY(f.open(QIODevice::ReadOnly));
            QVERIFY(!f.readAll().contains(secretHex));
        }

        // A release is published once.
        QVERIFY(UpdateFixture::runTool(publish, &out) != 0);
        QVERIFY2(out.contains("there already"), out.constData());
    }
};

QTEST_GUILESS_MAIN(TestReleaseTool)
#include "tst_releasetool.moc"
