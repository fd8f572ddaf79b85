// SPDX-License-Identifier: GPL-3.0-or-later
#include "releasemanifest.h"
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
        // What keygen prints must parse as a list of exactly one public key, the same form the
        // .pub files are read in.
        const auto keys = UpdateSignature::parsePublicKeys(QString::fromLatin1(publicHex));
        QVERIFY2(keys && keys->size() == 1, out.constData());
        // Qt keeps one hex digit each for owner, user, group and other. The mask drops the owner
        // digit, and the rest must be 0x0600: read and write for the user, nothing for group or
        // other.
        QCOMPARE(QFile::permissions(key) & 0x0777, QFile::ReadUser | QFile::WriteUser);
        QFile file(key);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray secret = QByteArray::fromHex(file.readAll().trimmed());
        // Derives the public key from the stored secret, which proves that the file and the
        // printed key belong together.
        QCOMPARE(UpdateSignature::publicKeyOf(secret), keys->first());

        // A second keygen never replaces the key.
        QVERIFY(UpdateFixture::runTool({"keygen", key}) != 0);
        // The first readAll left the position at the end, so without going back the second would
        // return nothing.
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
        // The options are all present and the version is the one that is not a number.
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
        // The prefix shows that the tool ended with its own message; a crash or a silent failure
        // also exits non-zero but does not pass here.
        QVERIFY(out.startsWith("kerbo-release: "));
    }

    // A missing file gives an empty list, while one that opens but does not parse makes value()
    // throw, so a broken fixture does not go unnoticed.
    static QList<QByteArray> publisherKeys()
    {
        QFile pub(UpdateFixture::publisherKey().replace(".key", ".pub"));
        return pub.open(QIODevice::ReadOnly)
                   ? UpdateSignature::parsePublicKeys(QString::fromLatin1(pub.readAll())).value()
                   : QList<QByteArray>();
    }

    // An installation folder as cmake --install leaves it: a Kerbo reporting kerboVersion, an
    // Updater and a data file.
    static bool makeInstall(const QString& dir, int kerboVersion)
    {
        // The blank in the last path makes its encoded url differ from its plain path in the
        // script that publish writes.
        for (const auto& [path, content] :
             {std::pair<QString, QByteArray>{"Kerbo", UpdateFixture::kerbo(kerboVersion)},
              {"Updater", UpdateFixture::elf(2000)},
              {"share/read me.txt", "hello"}}) {
            QDir().mkpath(QFileInfo(dir + "/" + path).path());
            QFile file(dir + "/" + path);
            if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
                return false;
            // The two programs get execute rights and the data file does not; publish has to carry
            // this difference into the manifest's executable flag.
            if (path != "share/read me.txt")
                file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                    QFile::ReadOther | QFile::ExeOther);
        }
        return true;
    }

    void publishLaysOutARelease()
    {
        QTemporaryDir install, data;
        QVERIFY(makeInstall(install.path(), 111));
        QByteArray out;
        // Kept in a variable because the same call is repeated at the end, where it must fail.
        const QStringList publish = {"publish",      "--key",  UpdateFixture::publisherKey(),
                                     "--version",    "111",    "--from",
                                     install.path(), "--data", data.path()};
        QCOMPARE(UpdateFixture::runTool(publish, &out), 0);

        const QDir release(data.filePath("downloads/versions/111/linux"));
        QFile scriptFile(release.filePath("update.xml"));
        QVERIFY(scriptFile.open(QIODevice::ReadOnly));
        const QByteArray scriptText = scriptFile.readAll();
        QDomDocument script;
        QVERIFY(script.setContent(scriptText));
        QStringList downloads;
        const QDomNodeList nodes = script.elementsByTagName("download");
        for (int i = 0; i < nodes.size(); ++i) {
            const QDomElement e = nodes.item(i).toElement();
            // elementsByTagName searches at any depth, so the parent is checked as well: a
            // download elsewhere in the script would otherwise be counted.
            QCOMPARE(e.parentNode().nodeName(), QString("current"));
            downloads << e.attribute("url") + " " + e.attribute("path");
        }
        // The url is percent-encoded and the path is not, hence read%20me.txt beside read me.txt.
        // The order of the entries is part of the comparison.
        QCOMPARE(downloads, QStringList({"Kerbo Kerbo", "Updater Updater",
                                         "share/read%20me.txt share/read me.txt"}));

        // The manifest signs the version, the script and every file as it is installed.
        QFile manifestFile(release.filePath("update.manifest"));
        QVERIFY(manifestFile.open(QIODevice::ReadOnly));
        QString error;
        const std::optional<ReleaseManifest> manifest =
            ReleaseManifest::read(manifestFile.readAll(), publisherKeys(), &error);
        QVERIFY2(manifest, qPrintable(error));
        QCOMPARE(manifest->version, 111);
        // Size and hash are taken from the raw bytes of update.xml; writing the parsed document
        // out again could change its spacing and so its hash.
        QCOMPARE(manifest->scriptSize, scriptText.size());
        QCOMPARE(manifest->scriptHash, ContentHash::of(scriptText));
        QCOMPARE(manifest->files.size(), 3);
        for (const QString path : {"Kerbo", "Updater", "share/read me.txt"}) {
            // Reads the file from the installation and not from the release folder, so the
            // manifest is held against the source that was published.
            QFile file(install.filePath(path));
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QByteArray content = file.readAll();
            const ReleaseManifest::File* entry = manifest->find(path);
            // find returns a pointer that is null for an unknown path, so this has to come before
            // the entry is used.
            QVERIFY2(entry, qPrintable(path));
            QCOMPARE(entry->size, content.size());
            QCOMPARE(entry->hash, ContentHash::of(content));
            QCOMPARE(entry->executable, path != "share/read me.txt");
        }

        // Each file is there with the signature for its path in release 111, which Updaters
        // from before the manifest check.
        for (const QString path : {"Kerbo", "Updater", "share/read me.txt"}) {
            QFile file(release.filePath(path)), sig(release.filePath(path + ".sig"));
            QVERIFY(file.open(QIODevice::ReadOnly) && sig.open(QIODevice::ReadOnly));
            // Version and path go in first, then the content, then the check. The same bytes under
            // another path or version would need another signature.
            UpdateSignature check(111, path);
            check.addData(file.readAll());
            QVERIFY2(check.verify(sig.readAll(), publisherKeys()), qPrintable(path));
        }
        // No secret ever reaches the service's folder.
        QFile secret(UpdateFixture::publisherKey());
        QVERIFY(secret.open(QIODevice::ReadOnly));
        // Trimmed, because with the line break of the key file in it the search would miss a copy
        // of the key that is followed by something else.
        const QByteArray secretHex = secret.readAll().trimmed();
        // Walks the whole data folder and not just this release, as a secret may not end up beside
        // it either.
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

    void publishRefusesAKerboOfAnotherVersion_data()
    {
        QTest::addColumn<int>("reports"); // 0: no Kerbo in the folder
        // This Kerbo reports 110 while 111 is asked for, so the number on the command line does
        // not win over what the program says.
        QTest::newRow("built as 110") << 110;
        QTest::newRow("no Kerbo") << 0;
    }

    void publishRefusesAKerboOfAnotherVersion()
    {
        QFETCH(int, reports);
        QTemporaryDir install, data;
        QVERIFY(makeInstall(install.path(), reports));
        // makeInstall writes a Kerbo even for 0, so it is taken away again to leave a folder with
        // just the Updater and the data file.
        if (reports == 0)
            QVERIFY(QFile::remove(install.filePath("Kerbo")));
        QByteArray out;
        QVERIFY(
            UpdateFixture::runTool({"publish", "--key", UpdateFixture::publisherKey(), "--version",
                                    "111", "--from", install.path(), "--data", data.path()},
                                   &out) != 0);
        // Both rows expect the same hint, which names the build setting that matches the requested
        // version.
        QVERIFY2(out.contains("KERBO_APP_VERSION=111"), out.constData());
        // Nothing is published, and nothing half-made is left.
        QVERIFY(!QFileInfo::exists(data.filePath("downloads/versions/111")));
        QVERIFY(QDir(data.filePath("downloads/versions")).isEmpty());
    }

    // Paths relative to where the tool runs mean what they say.
    void relativePathsWork()
    {
        QTemporaryDir work;
        QVERIFY(makeInstall(work.filePath("install"), 111));
        // The key is copied into the working folder so that it, too, can be given by a relative
        // name.
        QVERIFY(QFile::copy(UpdateFixture::publisherKey(), work.filePath("publisher.key")));
        QByteArray out;
        // The last argument is the folder the tool runs in; key, installation and data folder are
        // all resolved against it and not against the test's own directory.
        QCOMPARE(UpdateFixture::runTool({"publish", "--key", "publisher.key", "--version", "111",
                                         "--from", "install", "--data", "data"},
                                        &out, work.path()),
                 0);
        QVERIFY2(
            QFileInfo::exists(work.filePath("data/downloads/versions/111/linux/update.manifest")),
            out.constData());
        // The folder used while the release was being put together must be gone once it has
        // succeeded.
        QVERIFY(!QFileInfo::exists(work.filePath("data/downloads/versions/.partial-111")));

        // sign: the file's path under the root is what the signature binds.
        QCOMPARE(UpdateFixture::runTool({"sign", "--key", "publisher.key", "--version", "111",
                                         "--root", "install", "install/share/read me.txt"},
                                        &out, work.path()),
                 0);
        QFile file(work.filePath("install/share/read me.txt"));
        // The signature is written beside the file, with .sig added to the full name.
        QFile sig(work.filePath("install/share/read me.txt.sig"));
        QVERIFY(file.open(QIODevice::ReadOnly) && sig.open(QIODevice::ReadOnly));
        UpdateSignature check(111, "share/read me.txt");
        check.addData(file.readAll());
        QVERIFY(check.verify(sig.readAll(), publisherKeys()));
    }
};

QTEST_GUILESS_MAIN(TestReleaseTool)
#include "tst_releasetool.moc"
