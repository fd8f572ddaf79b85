// SPDX-License-Identifier: GPL-3.0-or-later
// The pieces of kerbo-server whose faults would be hard to see from outside: text encodings,
// strict decoding, picture checks and the log-in throttle's clock.
#include "codec.h"
#include "commandline.h"
#include "formdata.h"
#include "formstream.h"
#include "groupcommit.h"
#include "log.h"
#include "loginthrottle.h"
#include "passwordhasher.h"
#include "pgconnection.h"
#include "pngvalidator.h"
#include "postgrescluster.h"
#include "service.h"
#include "testpictures.h"
#include "utf8.h"
#include "xmlwriter.h"

#include <QDomDocument>
#include <QTemporaryDir>
#include <QtTest>

#include <condition_variable>
#include <map>
#include <mutex>
#include <set>
#include <sstream>
#include <thread>

// Runs each building block of the server directly through Qt Test, without starting the server.
// Slots ending in _data fill a table, and the slot of the same name runs once for each row, so a
// new case is usually just a new row. Codecs and parsers are checked against Qt's own
// implementations or fixed values, and the decoders that take input in pieces must agree with the
// ones that take it whole. The throttle gets its time as an argument, and the two group commit
// tests use threads with a fake store. The last test needs a PostgreSQL cluster, which the shared
// helper supplies.
class TestServerUnits : public QObject
{
    Q_OBJECT

private slots:
    void xmlSurvivesLatin1Reading_data();
    void xmlSurvivesLatin1Reading();
    void formDecoding_data();
    void formDecoding();
    void strictBase64_data();
    void strictBase64();
    void md5MatchesTheClient();
    void typedPasswordDigestMatchesTheClient_data();
    void typedPasswordDigestMatchesTheClient();
    void pngCheck_data();
    void pngCheck();
    void throttleDoublesDelayAndForgets();
    void groupCommitStoresEachRowOnce();
    void groupCommitFailsTheBadRowOnly();
    void commandLineDefaults();
    void refusalsSuitTheAsker_data();
    void refusalsSuitTheAsker();
    void databaseLeaseWaitsThenSaysBusy();
};

// Expected equals the input in every row but the last, because the writer may change how a
// character is spelled but not what a parser reads back.
void TestServerUnits::xmlSurvivesLatin1Reading_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected"); // what the client reads

    QTest::newRow("ascii") << "Team"
                           << "Team";
    QTest::newRow("markup") << "<a href=\"x\">&'"
                            << "<a href=\"x\">&'";
    QTest::newRow("latin-1") << "Café ·"
                             << "Café ·";
    QTest::newRow("greek and cjk") << "Ωμάδα 日本"
                                   << "Ωμάδα 日本";
    // U+1F600 is two UTF-16 units in a QString and four bytes in UTF-8, yet XML needs it as one
    // character reference. A reference for each half of the surrogate pair would not be well
    // formed.
    QTest::newRow("outside the BMP") << "😀 ok"
                                     << "😀 ok";
    // XML parsers turn a literal CR LF into a single LF, so the carriage return survives only if
    // it is written as a character reference.
    QTest::newRow("line breaks") << "a\r\nb\tc"
                                 << "a\r\nb\tc";
    // XML 1.0 has no way to hold U+0001, not even as a reference. The writer has to put U+FFFD in
    // its place, or the whole document would be refused.
    QTest::newRow("control character")
        << QString("a") + QChar(0x01) + "b" << QString("a") + QChar(0xFFFD) + "b";
}

void TestServerUnits::xmlSurvivesLatin1Reading()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);

    const std::string xml =
        kerbo::XmlWriter("response").element("title", text.toStdString()).finish();
    // Pure ASCII reads the same in Latin-1 and in UTF-8, so the text survives whichever of the two
    // the reader assumes. The unsigned type matters: with a signed char, bytes from 0x80 up would
    // be negative and pass the test.
    for (unsigned char c : xml) {
        QVERIFY(c < 0x80);
    }
    QDomDocument document;
    QVERIFY(document.setContent(QString::fromLatin1(xml.c_str())));
    QCOMPARE(document.elementsByTagName("title").at(0).toElement().text(), expected);
}

// A null value and an empty one mean different things here. QByteArray() says that the whole text
// must be refused, while QByteArray("") says that it is accepted and the key has an empty value.
// Mixing them up in a new row turns its meaning round.
void TestServerUnits::formDecoding_data()
{
    QTest::addColumn<QByteArray>("encoded");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QByteArray>("value"); // null: the text is refused

    QTest::newRow("plain") << QByteArray("a=1&b=2") << "b" << QByteArray("2");
    QTest::newRow("encoded plus stays plus")
        << QByteArray("s=ab%2Bc%2F%3D") << "s" << QByteArray("ab+c/=");
    QTest::newRow("plus is space") << QByteArray("t=a+b") << "t" << QByteArray("a b");
    QTest::newRow("utf-8") << QByteArray("t=%C3%A9") << "t" << QByteArray("\xc3\xa9");
    QTest::newRow("first value wins") << QByteArray("a=1&a=2") << "a" << QByteArray("1");
    QTest::newRow("key without value") << QByteArray("a&b=") << "a" << QByteArray("");
    // A missing key is no error: value() gives an empty string for it, just as for a key without a
    // value.
    QTest::newRow("absent key") << QByteArray("a=1") << "z" << QByteArray("");
    QTest::newRow("empty pairs") << QByteArray("&&a=1&") << "a" << QByteArray("1");
    QTest::newRow("truncated escape") << QByteArray("a=%4") << "a" << QByteArray();
    QTest::newRow("bad escape") << QByteArray("a=%zz") << "a" << QByteArray();
    // One bad escape refuses the whole form, not just the pair it stands in. Here the percent sign
    // has no digits after it at all.
    QTest::newRow("escape at the end") << QByteArray("a=1%") << "a" << QByteArray();
}

void TestServerUnits::formDecoding()
{
    QFETCH(QByteArray, encoded);
    QFETCH(QString, key);
    QFETCH(QByteArray, value);

    // Whether parsing succeeds is compared first, so a refused row ends there and the value is
    // read only from a form that exists.
    const auto form = kerbo::FormData::parse(encoded.toStdString());
    QCOMPARE(form.has_value(), !value.isNull());
    if (form) {
        QCOMPARE(QByteArray::fromStdString(form->value(key.toStdString())), value);
    }

    // Read as it arrives, one byte at a time, an upload's form gives the same values.
    std::map<std::string, std::string> fields;
    // Holds the keys whose first value has ended. Pieces of a repeated key are dropped from then
    // on, so "a=1&a=2" leaves "1" in fields, as FormData does. Without it the two values would run
    // together as "12".
    std::set<std::string> complete;
    kerbo::FormStream stream([&](const std::string& k, std::string_view piece, bool end) {
        if (!complete.count(k)) {
            fields[k].append(piece);
        }
        if (end) {
            complete.insert(k);
        }
        return true;
    });
    // After the first refusal the && keeps further bytes from being fed, so a later byte can't
    // turn the result back to true.
    bool ok = true;
    for (char c : encoded) {
        ok = ok && stream.feed(std::string_view(&c, 1));
    }
    // Some faults show only at the end: after "a=%4" a second hex digit could still come, so it
    // takes finish() to refuse the text.
    ok = ok && stream.finish();
    QCOMPARE(ok, !value.isNull());
    if (ok) {
        // Indexing the map makes an empty entry for a key that did not come, which matches the
        // empty value expected in the "absent key" row.
        QCOMPARE(QByteArray::fromStdString(fields[key.toStdString()]), value);
    }
}

// Each refused row is something a lenient decoder might let through by skipping characters or
// guessing the end.
void TestServerUnits::strictBase64_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("valid");

    QTest::newRow("padded") << QByteArray("YWJjZA==") << true;
    // The characters + and / stand for 62 and 63, so this row gives the bytes FB FF BF and covers
    // the two places where the URL alphabet differs.
    QTest::newRow("plus and slash") << QByteArray("+/+/") << true;
    QTest::newRow("empty") << QByteArray("") << true;
    QTest::newRow("missing padding") << QByteArray("YWJjZA") << false;
    QTest::newRow("space") << QByteArray("YWJj ZA==") << false;
    QTest::newRow("line break") << QByteArray("YWJj\nZA==") << false;
    QTest::newRow("url alphabet") << QByteArray("-_-_") << false;
    QTest::newRow("trailing garbage") << QByteArray("YWJjZA==x") << false;
    // Both halves are valid on their own. The decoder must remember that padding has ended the
    // text, even when the second half comes in a later piece.
    QTest::newRow("padding inside") << QByteArray("YQ==YQ==") << false;
    // Y is 24 and R is 17, in bits 011000 010001. The first eight bits make "a" and the last four,
    // 0001, belong to no byte. They must be zero, as in "YQ==", so that each byte string has
    // exactly one spelling.
    QTest::newRow("bits after the last byte") << QByteArray("YR==") << false;
    QTest::newRow("one byte of padding") << QByteArray("YWI=") << true;
}

void TestServerUnits::strictBase64()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, valid);

    const auto decoded = kerbo::codec::base64Decode(text.toStdString());
    QCOMPARE(decoded.has_value(), valid);
    if (valid) {
        // Qt's fromBase64 skips characters it does not know by default, so it can serve as the
        // reference only for rows that are valid.
        QCOMPARE(QByteArray::fromStdString(*decoded), QByteArray::fromBase64(text));
    }

    // Fed in pieces split anywhere, the text decodes alike.
    for (int split = 1; split <= 5; ++split) {
        kerbo::codec::Base64Decoder decoder;
        std::string out;
        bool ok = true;
        for (qsizetype i = 0; i < text.size(); i += split) {
            ok = ok && decoder.feed(text.mid(i, split).toStdString(), out);
        }
        // The verdict needs finish() too: "YWJjZA" has no wrong character, and only the end of the
        // text shows that its last group is short.
        QCOMPARE(ok && decoder.finish(), valid);
        if (valid) {
            QCOMPARE(QByteArray::fromStdString(out), QByteArray::fromBase64(text));
        }
    }
}

void TestServerUnits::md5MatchesTheClient()
{
    // MD5 works on blocks of 64 bytes. The empty text needs padding alone, while 1000 bytes fill
    // 15 blocks and leave 40 bytes over, so both the loop over blocks and the last partial one are
    // covered.
    for (const QByteArray& typed :
         {QByteArray(), QByteArray("secret"), QByteArray("pässwörd"), QByteArray(1000, 'x')}) {
        QCOMPARE(QByteArray::fromStdString(kerbo::codec::md5Hex(typed.toStdString())),
                 QCryptographicHash::hash(typed, QCryptographicHash::Md5).toHex());
    }
}

// The rows go from text that is the same in both encodings to text that Latin-1 can't hold, where
// the digest must follow what Qt's toLatin1() puts in place of such characters.
void TestServerUnits::typedPasswordDigestMatchesTheClient_data()
{
    QTest::addColumn<QString>("typed");
    QTest::newRow("ASCII") << QStringLiteral("secret");
    // Here the encodings part: "ä" is the single byte E4 in Latin-1 but C3 A4 in UTF-8, so hashing
    // the UTF-8 bytes as they come would give another digest.
    QTest::newRow("Latin-1") << QStringLiteral("p\u00e4ssw\u00f6rd");
    QTest::newRow("beyond Latin-1") << QStringLiteral("\u043f\u0430\u0440\u043e\u043b\u044c");
    // Qt stores this character as two UTF-16 units and toLatin1() works on units, so a conversion
    // that goes by whole code points could give a different number of bytes.
    QTest::newRow("beyond the BMP") << QStringLiteral("x\U0001F600y");
    QTest::newRow("empty") << QString();
}

// An account made with `user add` or the sign-up page (typed text arrives as UTF-8) must take
// the digest Kerbo sends for the same typed password: MD5 of its Latin-1 bytes.
void TestServerUnits::typedPasswordDigestMatchesTheClient()
{
    QFETCH(QString, typed);
    // The typed text goes in as UTF-8 and the expected digest comes from toLatin1(), so
    // digestOfTyped() must convert before it hashes.
    QCOMPARE(QByteArray::fromStdString(
                 kerbo::PasswordHasher::digestOfTyped(typed.toUtf8().toStdString())),
             QCryptographicHash::hash(typed.toLatin1(), QCryptographicHash::Md5).toHex());
}

// The damaged rows are all made from one valid picture, so the damage alone explains the refusal.
// Width is 0 in every row that is not valid, since a refused picture reports no size.
void TestServerUnits::pngCheck_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("width");

    using R = kerbo::PngCheck::Result;
    const QByteArray png = TestPictures::png(TestPictures::noise(33, 21, 9));
    QImage grey = TestPictures::noise(10, 10, 4).convertToFormat(QImage::Format_Grayscale8);
    QTest::newRow("noise") << png << int(R::Valid) << 33;
    QTest::newRow("grey") << TestPictures::png(grey) << int(R::Valid) << 10;
    QTest::newRow("empty") << QByteArray() << int(R::NotPng) << 0;
    QTest::newRow("signature only") << png.left(8) << int(R::NotPng) << 0;
    QTest::newRow("cut in the pixels") << png.left(png.size() / 2) << int(R::NotPng) << 0;
    // The closing IEND chunk takes 12 bytes: four each for length, type and checksum, with no
    // data. All the pixels are still there, so the check has to insist on the end chunk itself.
    QTest::newRow("without its end chunk") << png.left(png.size() - 12) << int(R::NotPng) << 0;
    QByteArray flipped = png;
    // The last 12 bytes are the end chunk and the 4 before them the checksum of the pixel chunk,
    // so the byte 30 from the end lies in the compressed pixels. The file keeps its structure, and
    // only reading the data or its checksum shows the change.
    flipped[png.size() - 30] = static_cast<char>(flipped[png.size() - 30] ^ 0x01);
    QTest::newRow("one bit flipped") << flipped << int(R::NotPng) << 0;
    // One row of one-bit pixels makes a tiny file, so it is the width in the header that must lead
    // to the refusal, not the number of bytes.
    QTest::newRow("too wide") << TestPictures::png(QImage(20000, 1, QImage::Format_Mono))
                              << int(R::TooLarge) << 0;
}

void TestServerUnits::pngCheck()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, result);
    QFETCH(int, width);

    const auto check = kerbo::PngValidator().check(bytes.toStdString());
    QCOMPARE(int(check.result), result);
    QCOMPARE(int(check.width), width);
}

// Rows committed together, a failing row refused alone: every caller learns its own outcome.
void TestServerUnits::groupCommitStoresEachRowOnce()
{
    std::mutex mutex;
    // A multiset keeps duplicates, so a row stored twice would show as a count of 2. A plain set
    // would hide it.
    std::multiset<std::string> stored;
    int commits = 0;
    // Looks for the bad row before it stores anything, so a batch that throws leaves no trace, as
    // a rolled back transaction would. If it stored while checking, rows ahead of the bad one
    // would be counted twice after a second try.
    kerbo::GroupCommit group([&](const std::vector<const kerbo::ScreenshotRecord*>& rows) {
        std::lock_guard lock(mutex);
        ++commits;
        for (const auto* row : rows) {
            if (row->id == "bad") {
                throw kerbo::StoreError("refused");
            }
        }
        for (const auto* row : rows) {
            stored.insert(row->id);
        }
    });
    constexpr int kRows = 64;
    std::vector<kerbo::ScreenshotRecord> records(kRows);
    // Starts at -1 so that a thread which set no outcome differs from both success (1) and refusal
    // (0). The vectors have their full size before the threads start, and each thread writes its
    // own element, so no lock is needed here.
    std::vector<int> outcome(kRows, -1);
    std::vector<std::thread> threads;
    for (int i = 0; i < kRows; ++i) {
        records[std::size_t(i)].id = i == 7 ? "bad" : "row" + std::to_string(i);
        // Takes i by value, because the loop changes it while the threads run. The id is set
        // before the thread starts, so the thread is sure to see it.
        threads.emplace_back([&, i] {
            try {
                group.add(records[std::size_t(i)]);
                outcome[std::size_t(i)] = 1;
            } catch (const kerbo::StoreError&) {
                outcome[std::size_t(i)] = 0;
            }
        });
    }
    // Joining makes what the threads wrote visible here, so the checks below can read without the
    // mutex.
    for (auto& t : threads) {
        t.join();
    }
    for (int i = 0; i < kRows; ++i) {
        QCOMPARE(outcome[std::size_t(i)], i == 7 ? 0 : 1);
        QCOMPARE(int(stored.count(records[std::size_t(i)].id)), i == 7 ? 0 : 1);
    }
    // How the 64 rows fall into batches depends on timing, so nothing exact can be asked of the
    // number of commits.
    QVERIFY(commits >= 1);
}

// Follows one account through its free attempts, the growing wait, the upper limit and the ways
// its record is cleared. The test moves the time itself, so nothing sleeps. The limit for the peer
// is set far above the attempts made here, so that the account's own limit decides each result.
void TestServerUnits::throttleDoublesDelayAndForgets()
{
    using namespace std::chrono_literals;
    kerbo::LoginThrottle::Policy policy;
    policy.freeFailuresPerAccount = 2;
    policy.freeFailuresPerPeer = 100;
    kerbo::LoginThrottle throttle(policy);
    auto now = kerbo::LoginThrottle::Clock::now();
    // One full round, let in at once and then failed. It can be called only when no wait is
    // running, or its own check fails.
    const auto fail = [&] {
        QCOMPARE(throttle.admit("a", "peer", now), 0L);
        throttle.failed("a", "peer", now);
    };

    // Two attempts are free, counted as they are let in: the second starts the wait even
    // before its password is checked.
    QCOMPARE(throttle.admit("a", "peer", now), 0L);
    QCOMPARE(throttle.admit("a", "peer", now), 0L);
    // admit() gives the seconds still to wait, and 0 lets the attempt in. A refused attempt must
    // not be reported back with failed(), so just the two that got in are reported below.
    QCOMPARE(throttle.admit("a", "peer", now), 1L);
    // The wait belongs to account "a": another account from the same peer is still let in.
    QCOMPARE(throttle.admit("b", "peer", now), 0L);
    throttle.failed("a", "peer", now);
    throttle.failed("a", "peer", now);
    now += 1s;
    fail();
    // Two failures cost 1 second and the third makes it 2, so each further failure doubles the
    // wait.
    QCOMPARE(throttle.admit("a", "peer", now), 2L);
    // Moving on by the longest wait each time guarantees that the next attempt is let in. Doubling
    // without a limit would reach 2 to the power of 31 seconds after these 30 rounds, more than a
    // 32-bit int holds, so this also guards the arithmetic against overflow.
    for (int i = 0; i < 30; ++i) {
        now += policy.maxDelay;
        fail();
    }
    QCOMPARE(throttle.admit("a", "peer", now), long(policy.maxDelay.count()));
    // The wait is over at exactly its last instant, not just after it.
    QCOMPARE(throttle.admit("a", "peer", now + policy.maxDelay), 0L);
    throttle.failed("a", "peer", now + policy.maxDelay);

    // An old run of failures no longer counts; a success wipes the account's record; an
    // attempt the service never checked is taken back.
    now += policy.memory + policy.maxDelay + 1s;
    // The last failure was at the old now plus maxDelay, so the time is now one second past the
    // memory and the count starts again from this failure.
    fail();
    // This second free attempt would start the wait, but cancelled() takes it back. The next call
    // can therefore take the same place, and only the one after it has to wait.
    QCOMPARE(throttle.admit("a", "peer", now), 0L);
    throttle.cancelled("a", "peer");
    QCOMPARE(throttle.admit("a", "peer", now), 0L);
    QVERIFY(throttle.admit("a", "peer", now) > 0);
    throttle.succeeded("a", "peer");
    QCOMPARE(throttle.admit("a", "peer", now), 0L);
}

void TestServerUnits::groupCommitFailsTheBadRowOnly()
{
    // A batch that holds one row the database refuses stores all the others: the first
    // commit is held until every other row waits, so they all form one batch.
    std::mutex mutex;
    // Holds commits back until open is set. Both open and the data that the callback changes are
    // guarded by mutex.
    std::condition_variable opened;
    bool open = false;
    int entered = 0;
    std::set<std::string> stored;
    std::vector<std::size_t> batches;
    // Runs in whichever thread GroupCommit calls it from. Waiting on the condition releases the
    // mutex, so the test can read entered and set open while the first commit is held.
    kerbo::GroupCommit group([&](const std::vector<const kerbo::ScreenshotRecord*>& rows) {
        std::unique_lock lock(mutex);
        ++entered;
        opened.wait(lock, [&] { return open; });
        // Noted before the search for the bad row, so a batch that fails is listed as well.
        batches.push_back(rows.size());
        for (const auto* row : rows) {
            if (row->id == "bad") {
                throw kerbo::StoreError("refused");
            }
        }
        for (const auto* row : rows) {
            stored.insert(row->id);
        }
    });
    constexpr int kRows = 9;
    std::vector<kerbo::ScreenshotRecord> records(kRows);
    std::vector<int> outcome(kRows, -1);
    const auto add = [&](int i) {
        try {
            group.add(records[std::size_t(i)]);
            outcome[std::size_t(i)] = 1;
        } catch (const kerbo::StoreError&) {
            outcome[std::size_t(i)] = 0;
        }
    };
    std::vector<std::thread> threads;
    records[0].id = "first";
    threads.emplace_back(add, 0);
    const auto leading = [&] {
        std::lock_guard lock(mutex);
        return entered == 1;
    };
    // The first row must be inside its commit before the others are added. Otherwise some of them
    // could join its batch, and the sizes checked below would change.
    QTRY_VERIFY(leading());
    for (int i = 1; i < kRows; ++i) {
        records[std::size_t(i)].id = i == 4 ? "bad" : "row" + std::to_string(i);
        threads.emplace_back(add, i);
    }
    // waiting() counts the rows queued behind the running commit and not the one in it, hence 8 of
    // the 9.
    QTRY_COMPARE(group.waiting(), std::size_t(kRows - 1));
    {
        // Setting the flag under the mutex keeps the wake-up from being lost between a waiter's
        // look at open and its going to sleep. The flag stays set, so later commits pass without
        // stopping.
        std::lock_guard lock(mutex);
        open = true;
    }
    opened.notify_all();
    for (auto& t : threads) {
        t.join();
    }
    QCOMPARE(batches.front(), std::size_t(1));
    // All eight rows went in together and that commit threw before storing any. The seven good
    // ones found in stored must therefore come from further commits, whose sizes are left open
    // here.
    QCOMPARE(batches.at(1), std::size_t(kRows - 1));
    for (int i = 0; i < kRows; ++i) {
        QCOMPARE(outcome[std::size_t(i)], i == 4 ? 0 : 1);
        QCOMPARE(int(stored.count(records[std::size_t(i)].id)), i == 4 ? 0 : 1);
    }
}

void TestServerUnits::commandLineDefaults()
{
    // Covers both spellings of an option, "--data=/d" here and "--data /d" below, along with the
    // values used when an option is not given.
    const auto serve = kerbo::CommandLine::parse({"serve", "--data=/d"});
    QCOMPARE(serve.command, kerbo::Invocation::Command::Serve);
    QCOMPARE(QString::fromStdString(serve.dataDir), QStringLiteral("/d"));
    QCOMPARE(QString::fromStdString(serve.listenHost), QStringLiteral("127.0.0.1"));
    QCOMPARE(serve.listenPort, 8642);
    QVERIFY(serve.publicUrl.empty());

    // The brackets set the colons of an IPv6 address apart from the one before the port, and they
    // are not part of the host. The closing slash of the public address is dropped, so that a path
    // can be added without doubling it.
    const auto proxied = kerbo::CommandLine::parse(
        {"serve", "--data", "/d", "--listen", "[::1]:9000", "--public-url", "https://s.example/"});
    QCOMPARE(QString::fromStdString(proxied.listenHost), QStringLiteral("::1"));
    QCOMPARE(proxied.listenPort, 9000);
    QCOMPARE(QString::fromStdString(proxied.publicUrl), QStringLiteral("https://s.example"));
    QVERIFY(serve.signup);
    QCOMPARE(serve.limits.maxConnections, kerbo::ServerLimits().maxConnections);

    // --limit can be repeated, and each one changes only the limit it names. In the joined
    // spelling only the first equals sign ends the option's name, and the rest,
    // "connections-per-address=3", is its value.
    const auto limited =
        kerbo::CommandLine::parse({"serve", "--data", "/d", "--no-signup", "--limit",
                                   "header-timeout=5", "--limit=connections-per-address=3"});
    QVERIFY(!limited.signup);
    QCOMPARE(limited.limits.headerTimeout, std::chrono::seconds(5));
    QCOMPARE(limited.limits.maxConnectionsPerAddress, std::size_t(3));
    // In turn: an unknown name, zero, a value that is no number, no value at all, and a value for
    // a switch that takes none. Each must stop the start with an error rather than fall back to a
    // default.
    for (const auto& wrong : std::vector<std::vector<std::string>>{
             {"serve", "--data", "/d", "--limit", "no-such-limit=1"},
             {"serve", "--data", "/d", "--limit", "connections=0"},
             {"serve", "--data", "/d", "--limit", "connections=many"},
             {"serve", "--data", "/d", "--limit", "connections"},
             {"serve", "--data", "/d", "--no-signup=yes"}}) {
        QVERIFY_THROWS_EXCEPTION(kerbo::CommandLineError, kerbo::CommandLine::parse(wrong));
    }
}

// The path alone tells who is asking: addresses under /api2/ get the XML reply and the others a
// page.
void TestServerUnits::refusalsSuitTheAsker_data()
{
    QTest::addColumn<bool>("busy"); // else too large
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("text");

    // Kerbo only shows a message element of a 200 reply; a browser gets a page and the status.
    QTest::newRow("too large, API")
        << false << "/api2/screenshot" << 200 << "<message>The picture is too large</message>";
    QTest::newRow("too large, page") << false << "/signup" << 413 << "<h1>Too large</h1>";
    QTest::newRow("busy, API") << true << "/api2/groups" << 200
                               << "<message>The service is busy. Please try again in a "
                                  "moment.</message>";
    QTest::newRow("busy, page") << true << "/" << 503 << "<h1>Busy</h1>";
}

void TestServerUnits::refusalsSuitTheAsker()
{
    QFETCH(bool, busy);
    QFETCH(QString, path);
    QFETCH(int, status);
    QFETCH(QString, text);

    // The order matters, since locals are destroyed last to first: the service goes before the log
    // it was given, the log before its stream, and the directory after them all.
    QTemporaryDir dir;
    std::ostringstream lines;
    kerbo::Log log(lines);
    kerbo::ServiceConfig config;
    config.dataDir = dir.path().toStdString();
    config.publicUrl = "http://s.example";
    kerbo::Service service(config, log);
    const auto reply =
        busy ? service.busy(path.toStdString()) : service.tooLarge(path.toStdString());
    QCOMPARE(reply.status, status);
    QVERIFY2(QString::fromStdString(reply.body).contains(text), reply.body.c_str());
    // Wanted on every refusal, XML or page: it tells a browser to keep to the declared content
    // type instead of guessing one from the body.
    QVERIFY(std::find(reply.headers.begin(), reply.headers.end(),
                      std::pair<std::string, std::string>("X-Content-Type-Options", "nosniff")) !=
            reply.headers.end());
}

void TestServerUnits::databaseLeaseWaitsThenSaysBusy()
{
    // A thread that finds every connection in use waits for one a while, then gets a true
    // "busy" rather than waiting for ever.
    PostgresCluster* cluster = PostgresCluster::shared();
    QVERIFY2(cluster, qPrintable(PostgresCluster::failure()));
    const QString conninfo = cluster->createDatabase();
    QVERIFY(!conninfo.isEmpty());
    {
        // The pool has a single connection and held keeps it until the block ends, so the second
        // lease can't succeed and must throw once the 200 ms are over.
        kerbo::PgPool pool(conninfo.toStdString(), 1, std::chrono::milliseconds(200));
        auto held = pool.lease();
        QVERIFY_THROWS_EXCEPTION(kerbo::StoreBusy, pool.lease());
    }
    // A connection given back while a thread waits goes to that thread.
    kerbo::PgPool pool(conninfo.toStdString(), 1, std::chrono::seconds(60));
    // These two flags fix the order of the threads: the main thread goes on once the connection is
    // taken, and the holder keeps it until told to let go.
    std::atomic<bool> taken{false};
    std::atomic<bool> giveBack{false};
    std::thread holder([&] {
        auto held = pool.lease();
        taken = true;
        while (!giveBack) {
            std::this_thread::yield();
        }
    });
    while (!taken) {
        std::this_thread::yield();
    }
    std::int64_t answer = 0;
    // The lease is a temporary that lives to the end of the whole statement, so the connection
    // stays taken while the query runs and is given back right after. The 60 second limit leaves a
    // slow machine plenty of time.
    std::thread waiter([&] { answer = pool.lease()->exec("SELECT 7").integer(0, 0); });
    giveBack = true;
    holder.join();
    waiter.join();
    QCOMPARE(answer, std::int64_t(7));
}

// Makes a main() with a QCoreApplication, so the tests run without a display. The moc include
// below is needed because a class with Q_OBJECT is defined in this source file.
QTEST_GUILESS_MAIN(TestServerUnits)
#include "tst_serverunits.moc"
