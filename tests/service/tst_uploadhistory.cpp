// SPDX-License-Identifier: GPL-3.0-or-later
// The upload history as Kerbo keeps it between runs: the entries and their pictures are back
// after a restart, the limit drops the oldest, and a process killed while it writes leaves the
// last whole history behind.
#include "uploadhistory.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

namespace {

// Set only for the child process. It both tells main() to act as the writer and carries the folder
// to write to.
constexpr const char* kWriterVariable = "KERBO_TEST_HISTORY_WRITER";

// Everything is derived from n, so a test can call upload(n) again to get the values it expects to
// read back.
UploadedScreenshot upload(int n, bool expiring = false)
{
    UploadedScreenshot shot;
    shot.id = QStringLiteral("shot%1abcdefgh").arg(n);
    shot.url = QStringLiteral("http://127.0.0.1:1/s/") + shot.id;
    shot.pictureUrl = shot.url + QStringLiteral(".png");
    if (expiring)
        shot.expires = QDateTime::fromSecsSinceEpoch(2000000000 + n, Qt::UTC);
    return shot;
}

// One solid colour whose hue depends on n, for example 37 for n = 1 and 74 for n = 2. Scaling does
// not change such a colour, so a thumbnail can be checked by a single pixel.
QImage picture(int n)
{
    QImage image(640, 400, QImage::Format_RGB32);
    image.fill(QColor::fromHsv((n * 37) % 360, 200, 220));
    return image;
}

// The child's work: uploads added one after another, each written, until it is killed.
int runWriter(const QString& folder)
{
    UploadHistory history(folder);
    history.setLimit(5000);
    // Numbering goes on from the stored count: with 1500 entries present, the first one added is
    // upload(1500). The parent's check relies on this unbroken sequence.
    for (int n = history.entries().size();; ++n) {
        history.add(upload(n), QStringLiteral("Upload %1 with a title long enough to count").arg(n),
                    QImage(), QString());
    }
}

} // namespace

class TestUploadHistory : public QObject
{
    Q_OBJECT

private slots:
    void keptAcrossRestart();
    void limitDropsTheOldest();
    void removeForgetsEntryAndPicture();
    void killedWriteLeavesWholeHistory();
    void damagedFileReadsAsEmpty_data();
    void damagedFileReadsAsEmpty();
};

void TestUploadHistory::keptAcrossRestart()
{
    QTemporaryDir dir;
    const QDateTime when = QDateTime::fromSecsSinceEpoch(1800000000, Qt::UTC);
    {
        // The scope ends this object before the next one opens the folder, so what is checked
        // below was read from disk.
        UploadHistory history(dir.path());
        QVERIFY(history.add(upload(1), QStringLiteral("First"), picture(1),
                            QStringLiteral("http://127.0.0.1:1"), when));
        QVERIFY(history.add(upload(2, true), QStringLiteral("Zweite \u00fcbung"), picture(2),
                            QStringLiteral("http://127.0.0.1:1"), when.addSecs(60)));
        UploadedScreenshot old; // from a service that names no id
        old.url = QStringLiteral("http://127.0.0.1:1/s/legacy");
        QVERIFY(history.add(old, QString(), QImage(), QStringLiteral("http://127.0.0.1:1")));
    }
    UploadHistory again(dir.path());
    const QList<HistoryEntry> entries = again.entries();
    QCOMPARE(entries.size(), 3);
    // Entries come newest first, so the upload added last is at index 0. It has no id, which makes
    // it one that cannot be deleted.
    QCOMPARE(entries[0].url, QStringLiteral("http://127.0.0.1:1/s/legacy"));
    QVERIFY(!entries[0].deletable);
    QCOMPARE(entries[1].key, upload(2).id);
    QVERIFY(entries[1].deletable);
    QCOMPARE(entries[1].title, QStringLiteral("Zweite \u00fcbung"));
    QCOMPARE(entries[1].pictureUrl, upload(2).pictureUrl);
    QCOMPARE(entries[1].uploaded, when.addSecs(60));
    QCOMPARE(entries[1].expires, upload(2, true).expires);
    QCOMPARE(entries[2].service, QStringLiteral("http://127.0.0.1:1"));
    QVERIFY(!entries[2].expires.isValid());
    // The pictures are small copies, in proportion.
    const QImage thumb = again.thumbnail(entries[2].key);
    // 640x400 reduced by a factor of 5 in both directions.
    QCOMPARE(thumb.size(), QSize(128, 80));
    QCOMPARE(QColor(thumb.pixel(64, 40)), QColor(picture(1).pixel(0, 0)));
    // This entry was added with a null image and so has no thumbnail.
    QVERIFY(again.thumbnail(entries[0].key).isNull());
}

void TestUploadHistory::limitDropsTheOldest()
{
    QTemporaryDir dir;
    UploadHistory history(dir.path());
    QVERIFY(history.setLimit(3));
    for (int n = 0; n < 5; ++n)
        QVERIFY(history.add(upload(n), QString(), picture(n), QString()));
    QCOMPARE(history.entries().size(), 3);
    // Of uploads 0 to 4, the limit of 3 keeps 4, 3 and 2, so the last entry is number 2.
    QCOMPARE(history.entries().last().key, upload(2).id);
    // The pictures of the dropped ones are gone too.
    QCOMPARE(QDir(dir.path() + "/thumbnails").entryList(QDir::Files).size(), 3);
    // Lowering the limit cuts the existing entries at once, without waiting for the next upload.
    // The fresh objects below show that both the shorter list and the limit itself were written.
    QVERIFY(history.setLimit(1));
    QCOMPARE(history.entries().size(), 1);
    QCOMPARE(UploadHistory(dir.path()).entries().size(), 1);
    QCOMPARE(UploadHistory(dir.path()).limit(), 1);
}

void TestUploadHistory::removeForgetsEntryAndPicture()
{
    QTemporaryDir dir;
    UploadHistory history(dir.path());
    QVERIFY(history.add(upload(1), QString(), picture(1), QString()));
    QVERIFY(history.add(upload(2), QString(), picture(2), QString()));
    QVERIFY(history.remove(upload(1).id));
    QCOMPARE(UploadHistory(dir.path()).entries().size(), 1);
    QVERIFY(history.thumbnail(upload(1).id).isNull());
    QVERIFY(!history.thumbnail(upload(2).id).isNull());
}

// In each round this program starts itself as a writer on the same folder, waits for new entries,
// kills it and reads the history afresh. Each round continues with what the one before left
// behind.
void TestUploadHistory::killedWriteLeavesWholeHistory()
{
    QTemporaryDir dir;
    {
        // A history large enough that each write takes a while.
        UploadHistory history(dir.path());
        // Without a limit this high the oldest entries could be dropped, and the numbering checked
        // below would no longer start at 0.
        history.setLimit(5000);
        for (int n = 0; n < 1500; ++n)
            history.add(upload(n), QStringLiteral("Upload %1").arg(n), QImage(), QString());
    }
    for (int round = 0; round < 5; ++round) {
        // The wait below asks for more than before + round entries, at least one new entry in
        // round 0 and five in round 4, so the kills come after different amounts of work.
        const int before = UploadHistory(dir.path()).entries().size();
        QProcess writer;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(kWriterVariable, dir.path());
        writer.setProcessEnvironment(environment);
        writer.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(writer.waitForStarted());
        // Killed once it has written something, at whatever point of a write it is then.
        QTRY_VERIFY_WITH_TIMEOUT(UploadHistory(dir.path()).entries().size() > before + round,
                                 30000);
        ::kill(pid_t(writer.processId()), SIGKILL);
        // The history is read only after the writer is gone, so nothing changes it during the
        // check.
        QVERIFY(writer.waitForFinished());

        const QList<HistoryEntry> entries = UploadHistory(dir.path()).entries();
        QVERIFY(entries.size() > before);
        // Newest first, every one whole.
        for (int i = 0; i < entries.size(); ++i) {
            // With 1507 entries, index 0 must be upload(1506) and index 1506 upload(0). A lost,
            // doubled or swapped entry breaks the match.
            QCOMPARE(entries[i].key, upload(entries.size() - 1 - i).id);
            QCOMPARE(entries[i].url, upload(entries.size() - 1 - i).url);
        }
    }
}

void TestUploadHistory::damagedFileReadsAsEmpty_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("cut short") << QByteArray("{\"format\": 1, \"entries\": [{\"key\": \"ab");
    QTest::newRow("not JSON") << QByteArray("\x89PNG\r\n\x1a\n");
    QTest::newRow("another format") << QByteArray("{\"format\": 99, \"entries\": []}");
    // This is well-formed JSON, so the entry has to be refused for its contents and not by the
    // parser.
    QTest::newRow("a key naming another folder")
        << QByteArray("{\"format\": 1, \"entries\": [{\"key\": \"../../x\", \"url\": \"u\"}]}");
}

void TestUploadHistory::damagedFileReadsAsEmpty()
{
    QFETCH(QByteArray, content);
    QTemporaryDir dir;
    QFile file(dir.path() + "/history.json");
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
    // Closing writes out the buffered bytes before the history reads the file.
    file.close();
    UploadHistory history(dir.path());
    QVERIFY(history.entries().isEmpty());
    // A new upload starts it again.
    QVERIFY(history.add(upload(1), QString(), QImage(), QString()));
    // Exactly one entry: nothing of the damaged content returns after the new write.
    QCOMPARE(UploadHistory(dir.path()).entries().size(), 1);
}

// A main() of its own in place of Qt Test's macro, because the same program also serves as the
// writer that gets killed.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Has to come before the tests run; otherwise the child would run them too and start children
    // of its own.
    if (qEnvironmentVariableIsSet(kWriterVariable))
        return runWriter(qEnvironmentVariable(kWriterVariable));
    TestUploadHistory test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_uploadhistory.moc"
