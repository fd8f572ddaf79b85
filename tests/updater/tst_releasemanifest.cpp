// SPDX-License-Identifier: GPL-3.0-or-later
#include "releasemanifest.h"
#include "settingrules.h"
#include "updatefixture.h"
#include "updatesignature.h"

#include <QFile>
#include <QTest>

// The signed manifest of a release, and the settings an update script may touch.
class TestReleaseManifest : public QObject
{
    Q_OBJECT

    static QList<QByteArray> keys(const QString& keyFile)
    {
        // Finds the public keys beside the secret key file by swapping the suffix. A file that
        // cannot be opened or parsed gives an empty list, and with no keys no manifest is
        // accepted.
        QFile pub(QString(keyFile).replace(".key", ".pub"));
        if (!pub.open(QIODevice::ReadOnly))
            return {};
        return UpdateSignature::parsePublicKeys(QString::fromLatin1(pub.readAll()))
            .value_or(QList<QByteArray>());
    }

    // The rows below edit the written form of this manifest by text, so they depend on its values:
    // version 111, an executable of 3 bytes and a plain file of 5. Change one here and the
    // matching replace finds nothing, which leaves a valid manifest and a failing row.
    static ReleaseManifest sample()
    {
        ReleaseManifest manifest;
        manifest.version = 111;
        manifest.scriptSize = 7;
        // "<update" is 7 bytes long, which is the scriptSize above.
        manifest.scriptHash = ContentHash::of("<update");
        manifest.files = {{"Kerbo", 3, ContentHash::of("elf"), true},
                          {"share/read me.txt", 5, ContentHash::of("hello"), false}};
        return manifest;
    }

private slots:
    void readsWhatWasWritten()
    {
        const QByteArray text =
            sample().write(UpdateFixture::secretKey(UpdateFixture::publisherKey()));
        QString error;
        const std::optional<ReleaseManifest> read =
            ReleaseManifest::read(text, keys(UpdateFixture::publisherKey()), &error);
        QVERIFY2(read, qPrintable(error));
        QCOMPARE(read->version, 111);
        QCOMPARE(read->scriptSize, 7);
        QCOMPARE(read->scriptHash, ContentHash::of("<update"));
        QCOMPARE(read->files.size(), 2);
        // The blank in this path must survive writing and reading, although blanks also separate
        // the fields of a file line.
        QCOMPARE(read->find("share/read me.txt")->size, 5);
        QVERIFY(read->find("Kerbo")->executable);
        QVERIFY(!read->find("share/read me.txt")->executable);
        QCOMPARE(read->find("Kerbo")->hash, ContentHash::of("elf"));
        // 3 + 5 = 8: the files alone are summed, without the 7 bytes of the script.
        QCOMPARE(read->totalSize(), 8);
    }

    // Apart from the first row and the empty one, the rows start from a correctly signed text and
    // alter it afterwards, so the signature no longer fits what it stands under.
    void refusesWhatThePublisherDidNotSign_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("keyFile");
        const QByteArray good =
            sample().write(UpdateFixture::secretKey(UpdateFixture::publisherKey()));
        const QString mine = UpdateFixture::publisherKey();
        // Well formed and properly signed, but with a key the reader was not given.
        QTest::newRow("another key")
            << sample().write(UpdateFixture::secretKey(UpdateFixture::otherKey())) << mine;
        QTest::newRow("another version")
            << QByteArray(good).replace("version 111", "version 112") << mine;
        QTest::newRow("a size changed")
            << QByteArray(good).replace("file 755 3 ", "file 755 4 ") << mine;
        QTest::newRow("a mode changed") << QByteArray(good).replace("file 644", "file 755") << mine;
        // The new line goes in just before the signature and carries the true hash of a one-byte
        // file, so it looks like the lines around it.
        QTest::newRow("a file added")
            << QByteArray(good).replace("\nsignature", "\nfile 755 1 " +
                                                           ContentHash::of("x").toHex() +
                                                           " qt.conf\nsignature")
            << mine;
        // The + 1 takes the line break before the signature along, so the signature line still
        // begins on a line of its own and no empty line is left.
        QTest::newRow("a file left out")
            << QByteArray(good).remove(good.indexOf("file 644"),
                                       good.indexOf("\nsignature") - good.indexOf("file 644") + 1)
            << mine;
        QTest::newRow("no signature") << good.left(good.indexOf("signature ")) << mine;
        QTest::newRow("a short signature") << good.left(good.size() - 3) + "\n" << mine;
        QTest::newRow("nothing") << QByteArray() << mine;
        // MaxSize + 1 bytes of filler already pass the limit, whatever the length of the signed
        // text after them.
        QTest::newRow("too large") << QByteArray(ReleaseManifest::MaxSize + 1, 'x') + good << mine;
    }

    void refusesWhatThePublisherDidNotSign()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, keyFile);
        QString error;
        QVERIFY(!ReleaseManifest::read(text, keys(keyFile), &error));
        // A refusal has to come with a reason, since the caller has nothing else to show.
        QVERIFY(!error.isEmpty());
        // And no key at all trusts nothing.
        QVERIFY(!ReleaseManifest::read(
            sample().write(UpdateFixture::secretKey(UpdateFixture::publisherKey())), {}, &error));
    }

    void refusesSignedTextOfAnUnknownForm_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("climbs out") << "../x";
        QTest::newRow("absolute") << "/usr/bin/x";
        QTest::newRow("a dot part") << "a/./b";
        QTest::newRow("a doubled slash") << "a//b";
        // Written as it is, this path would split its entry in two, and the second line would
        // begin like a file entry of its own.
        QTest::newRow("a line break") << "a\nfile 755 1 00 b";
        QTest::newRow("empty") << "";
    }

    void refusesSignedTextOfAnUnknownForm()
    {
        // Even a publisher's own signature does not carry a path that is not plain.
        QFETCH(QString, path);
        // The path is replaced before write signs the manifest, so the signature fits the text and
        // the path has to be the reason for the refusal.
        ReleaseManifest manifest = sample();
        manifest.files.first().path = path;
        QString error;
        QVERIFY(!ReleaseManifest::read(
            manifest.write(UpdateFixture::secretKey(UpdateFixture::publisherKey())),
            keys(UpdateFixture::publisherKey()), &error));
    }

    void readsTheVersionKerboReports_data()
    {
        QTest::addColumn<QByteArray>("output");
        QTest::addColumn<int>("version");
        QTest::newRow("as Kerbo says it") << QByteArray("kerbo 1.1.0 (111)\n") << 111;
        QTest::newRow("the bare number") << QByteArray("111\n") << 111;
        // The dotted version is not taken for the number: without the part in parentheses the
        // result is 0, not 1 or 110.
        QTest::newRow("no number") << QByteArray("kerbo 1.1.0\n") << 0;
        // The sign is neither skipped nor kept, so the answer is 0 and not 111 or -111.
        QTest::newRow("a sign") << QByteArray("kerbo (-111)") << 0;
        QTest::newRow("nothing") << QByteArray() << 0;
    }

    void readsTheVersionKerboReports()
    {
        QFETCH(QByteArray, output);
        QFETCH(int, version);
        QCOMPARE(ReleaseManifest::reportedVersion(output), version);
    }

    void scriptsMayChangeOnlyTheirOwnSettings_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("a key of its own") << "Theme" << true;
        QTest::newRow("in a group") << "Plugins/markdown.enabled" << true;
        // Ten protected keys with four spellings each give 40 rows. QSettings may ignore case,
        // depending on platform and format, and it drops a leading slash, so "/Username" reaches
        // the same value as "Username"; comparing the exact name alone would let these through.
        for (const char* key :
             {"ServiceUrl", "Username", "Password", "PasswordNotKept", "Autostart", "Autoupdate",
              "SaveDialogPath", "successful_update", "update_version", "failed_update"}) {
            QTest::addRow("%s", key) << key << false;
            QTest::addRow("%s in lower case", key) << QString(key).toLower() << false;
            QTest::addRow("%s as a group", key) << QString(key) + "/x" << false;
            QTest::addRow("%s with a slash before", key) << "/" + QString(key) << false;
        }
        QTest::newRow("climbs") << "Theme/../Username" << false;
        // On Windows QSettings treats a backslash as a slash, so it could serve as a second way to
        // write a group.
        QTest::newRow("a backslash") << "General\\Username" << false;
        QTest::newRow("empty") << "" << false;
        // Blanks are refused in a key, unlike in the file paths of a manifest.
        QTest::newRow("a blank") << "Ser viceUrl" << false;
    }

    void scriptsMayChangeOnlyTheirOwnSettings()
    {
        QFETCH(QString, key);
        QFETCH(bool, allowed);
        QCOMPARE(SettingRules::mayScriptChange(key), allowed);
    }
};

QTEST_GUILESS_MAIN(TestReleaseManifest)
#include "tst_releasemanifest.moc"
