// SPDX-License-Identifier: GPL-3.0-or-later
#include "updatesignature.h"

#include <QTest>

// What a signature binds a file to: its release, its path and its bytes, by one of the keys.
class TestUpdateSignature : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(UpdateSignature::generateKeyPair(&m_public, &m_secret));
        QCOMPARE(UpdateSignature::publicKeyOf(m_secret), m_public);
    }

    void bindsVersionPathAndContent_data()
    {
        QTest::addColumn<int>("version");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("valid");
        QTest::newRow("as signed") << 111 << "Kerbo" << QByteArray("#!/bin/sh\n") << true;
        QTest::newRow("another release") << 110 << "Kerbo" << QByteArray("#!/bin/sh\n") << false;
        QTest::newRow("another path") << 111 << "Updater" << QByteArray("#!/bin/sh\n") << false;
        QTest::newRow("other bytes") << 111 << "Kerbo" << QByteArray("#!/bin/sh \n") << false;
        // The path's length is part of the message: no shifting of bytes between fields.
        QTest::newRow("bytes moved into the path")
            << 111 << "Kerbo#" << QByteArray("!/bin/sh\n") << false;
    }

    void bindsVersionPathAndContent()
    {
        QFETCH(int, version);
        QFETCH(QString, path);
        QFETCH(QByteArray, content);
        QFETCH(bool, valid);
        UpdateSignature signer(111, "Kerbo");
        // Fed in pieces on one side, at once on the other.
        signer.addData("#!/bin");
        signer.addData("/sh\n");
        const QByteArray signature = signer.sign(m_secret);
        QCOMPARE(signature.size(), UpdateSignature::SignatureSize);

        UpdateSignature checker(version, path);
        checker.addData(content);
        QCOMPARE(checker.verify(signature, {m_public}), valid);
    }

    void refusesBadSignaturesAndKeys()
    {
        UpdateSignature signature(111, "Kerbo");
        signature.addData("data");
        const QByteArray good = signature.sign(m_secret);
        QByteArray otherPublic, otherSecret;
        QVERIFY(UpdateSignature::generateKeyPair(&otherPublic, &otherSecret));

        QVERIFY(signature.verify(good, {otherPublic, m_public}));
        QVERIFY(!signature.verify(good, {otherPublic}));
        QVERIFY(!signature.verify(good, {}));
        QVERIFY(!signature.verify(good.left(63), {m_public}));
        QVERIFY(!signature.verify(good + 'x', {m_public}));
        QVERIFY(!signature.verify(QByteArray(), {m_public}));
        QVERIFY(!signature.verify(good, {m_public.left(31)}));
    }

    void tellsProgramCode_data()
    {
        QTest::addColumn<QByteArray>("start");
        QTest::addColumn<bool>("code");
        QTest::newRow("ELF") << QByteArray("\x7f"
                                           "ELF\x02")
                             << true;
        QTest::newRow("script") << QByteArray("#!/bin/sh") << true;
        QTest::newRow("text") << QByteArray("hello") << false;
        QTest::newRow("PNG") << QByteArray("\x89PNG") << false;
        QTest::newRow("empty") << QByteArray() << false;
        QTest::newRow("lone #") << QByteArray("#") << false;
    }

    void tellsProgramCode()
    {
        QFETCH(QByteArray, start);
        QFETCH(bool, code);
        QCOMPARE(UpdateSignature::isProgramCode(start), code);
    }

    void readsKeyLists_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("keys"); // -1: refused
        const QString key(64, 'a');
        QTest::newRow("none") << "" << 0;
        QTest::newRow("one") << key << 1;
        QTest::newRow("two, blanks") << " " + key + " ; " + QString(64, 'B') + ";" << 2;
        QTest::newRow("short") << QString(62, 'a') << -1;
        QTest::newRow("not hex") << QString(63, 'a') + "g" << -1;
    }

    void readsKeyLists()
    {
        QFETCH(QString, text);
        QFETCH(int, keys);
        const auto parsed = UpdateSignature::parsePublicKeys(text);
        QCOMPARE(parsed ? int(parsed->size()) : -1, keys);
    }

private:
    QByteArray m_public;
    QByteArray m_secret;
};

QTEST_GUILESS_MAIN(TestUpdateSignature)
#include "tst_updatesignature.moc"
