// SPDX-License-Identifier: GPL-3.0-or-later
#include "uploadhistory.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>
#include <QUuid>

namespace {

constexpr int kFormat = 1;
// Nobody keeps more; a larger number in the file is a damaged one.
constexpr int kMaxLimit = 10000;

// An invalid time becomes the empty text and fromStamp() turns that back into an invalid time, so
// "never expires" survives saving and loading. ISODate keeps whole seconds only.
QString stamp(const QDateTime& time)
{
    return time.isValid() ? time.toUTC().toString(Qt::ISODate) : QString();
}

QDateTime fromStamp(const QString& text)
{
    return text.isEmpty() ? QDateTime() : QDateTime::fromString(text, Qt::ISODate);
}

// Keys name files: only what the service's ids and our own keys are made of.
bool isSafeKey(const QString& key)
{
    // Neither a dot nor a slash is in the set, so a key cannot lead out of the thumbnails folder.
    // The empty key fails as well.
    static const QRegularExpression safe(QStringLiteral("^[A-Za-z0-9_-]{1,64}$"));
    return safe.match(key).hasMatch();
}

bool writeWhole(const QString& path, const QByteArray& bytes, QString& error)
{
    QSaveFile file(path);
    // The order matters: a failed open or a short write stops before commit(), and a QSaveFile
    // that is not committed leaves the existing file at the path as it was.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        error = file.errorString();
        return false;
    }
    return true;
}

} // namespace

UploadHistory::UploadHistory(const QString& folder, QObject* parent)
    : QObject(parent)
    , m_folder(folder.isEmpty() ? defaultFolder() : folder)
{
    load();
}

UploadHistory::~UploadHistory() = default;

UploadHistory* UploadHistory::instance()
{
    // The application object deletes the history as its child; the QPointer then reads as null
    // instead of dangling.
    static QPointer<UploadHistory> s_instance;
    if (!s_instance)
        s_instance = new UploadHistory(QString(), QCoreApplication::instance());
    return s_instance;
}

QString UploadHistory::defaultFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/Kerbo/history");
}

// The result points into m_entries, so it holds only until the list next changes. Callers in this
// class turn it into an index before they remove anything.
const HistoryEntry* UploadHistory::find(const QString& key) const
{
    for (const HistoryEntry& entry : m_entries) {
        if (entry.key == key)
            return &entry;
    }
    return nullptr;
}

QString UploadHistory::thumbnailPath(const QString& key) const
{
    return m_folder + QStringLiteral("/thumbnails/") + key + QStringLiteral(".png");
}

QImage UploadHistory::thumbnail(const QString& key) const
{
    return isSafeKey(key) ? QImage(thumbnailPath(key), "PNG") : QImage();
}

void UploadHistory::load()
{
    QFile file(m_folder + QStringLiteral("/history.json"));
    // Without a file the history starts empty, with the default limit.
    if (!file.open(QIODevice::ReadOnly))
        return;
    // A history of 10,000 entries is well under this.
    const QByteArray bytes = file.read(16 << 20);
    // Text that does not parse gives an empty object, whose format reads as 0, so damaged JSON and
    // an unknown format both end at the check below.
    const QJsonObject root = QJsonDocument::fromJson(bytes).object();
    if (root.value(QStringLiteral("format")).toInt() != kFormat)
        return;
    // A missing limit becomes 100; one out of range is clamped, so 0 reads as 1 and 20000 as
    // 10000.
    m_limit = qBound(1, root.value(QStringLiteral("limit")).toInt(kDefaultLimit), kMaxLimit);
    for (const QJsonValue& value : root.value(QStringLiteral("entries")).toArray()) {
        const QJsonObject o = value.toObject();
        HistoryEntry entry;
        entry.key = o.value(QStringLiteral("key")).toString();
        entry.url = o.value(QStringLiteral("url")).toString();
        // Entries without a usable key or a page address are skipped. Of two with the same key the
        // first stays, which is the newer one as the list is stored newest first.
        if (!isSafeKey(entry.key) || entry.url.isEmpty() || find(entry.key))
            continue;
        entry.deletable = o.value(QStringLiteral("deletable")).toBool();
        entry.pictureUrl = o.value(QStringLiteral("picture")).toString();
        entry.title = o.value(QStringLiteral("title")).toString();
        entry.uploaded = fromStamp(o.value(QStringLiteral("uploaded")).toString());
        entry.expires = fromStamp(o.value(QStringLiteral("expires")).toString());
        entry.service = o.value(QStringLiteral("service")).toString();
        m_entries.append(entry);
    }
    // Trims the list in memory and deletes the thumbnails of what it drops; the JSON file itself
    // changes at the next save().
    dropBeyondLimit();
}

bool UploadHistory::save()
{
    QJsonArray entries;
    for (const HistoryEntry& entry : std::as_const(m_entries)) {
        entries.append(QJsonObject{{QStringLiteral("key"), entry.key},
                                   {QStringLiteral("deletable"), entry.deletable},
                                   {QStringLiteral("url"), entry.url},
                                   {QStringLiteral("picture"), entry.pictureUrl},
                                   {QStringLiteral("title"), entry.title},
                                   {QStringLiteral("uploaded"), stamp(entry.uploaded)},
                                   {QStringLiteral("expires"), stamp(entry.expires)},
                                   {QStringLiteral("service"), entry.service}});
    }
    const QJsonObject root{{QStringLiteral("format"), kFormat},
                           {QStringLiteral("limit"), m_limit},
                           {QStringLiteral("entries"), entries}};
    // mkpath() also succeeds when the folder already exists, so this runs before every write.
    if (!QDir().mkpath(m_folder)) {
        m_error = tr("Cannot create the folder %1").arg(m_folder);
        return false;
    }
    // The new file replaces the old one only once it is whole on the disk.
    QString error;
    if (!writeWhole(m_folder + QStringLiteral("/history.json"), QJsonDocument(root).toJson(),
                    error)) {
        m_error = tr("Cannot write the upload history: %1").arg(error);
        return false;
    }
    // errorString() thus speaks of the latest save only.
    m_error.clear();
    return true;
}

void UploadHistory::dropBeyondLimit()
{
    // The oldest entry is last: with a limit of 3 and five entries, two go. The limit is never
    // below 1, so the newest entry stays.
    while (m_entries.size() > m_limit) {
        QFile::remove(thumbnailPath(m_entries.takeLast().key));
    }
}

bool UploadHistory::add(const UploadedScreenshot& upload, const QString& title,
                        const QImage& picture, const QString& service, const QDateTime& when)
{
    HistoryEntry entry;
    // An id that is empty or unfit for a file name is not kept. The entry gets a random key of 32
    // hex digits instead, which passes isSafeKey() when the history is loaded again.
    entry.deletable = isSafeKey(upload.id);
    entry.key = entry.deletable ? upload.id : QUuid::createUuid().toString(QUuid::Id128);
    entry.url = upload.url;
    entry.pictureUrl = upload.pictureUrl;
    entry.title = title;
    entry.uploaded = when.toUTC();
    entry.expires = upload.expires;
    entry.service = service;
    // An id already in the list loses its old entry, so keys stay unique and the upload moves to
    // the front.
    if (const HistoryEntry* old = find(entry.key))
        m_entries.removeAt(int(old - m_entries.constData()));

    // The thumbnail is optional: with a null picture, or when its folder cannot be made, the entry
    // is still added.
    if (!picture.isNull() && QDir().mkpath(m_folder + QStringLiteral("/thumbnails"))) {
        // The longer side becomes 128 and the other follows, so 1920x1080 gives 128x72.
        const QImage small = picture.scaled(kThumbnailSide, kThumbnailSide, Qt::KeepAspectRatio,
                                            Qt::SmoothTransformation);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        small.save(&buffer, "PNG");
        QString ignored;
        // The thumbnail first: the history never names one that is not there whole.
        writeWhole(thumbnailPath(entry.key), png, ignored);
    }
    // Prepending before trimming keeps the order newest first and makes the oldest entry the one
    // to go.
    m_entries.prepend(entry);
    dropBeyondLimit();
    const bool saved = save();
    // Emitted even after a failed save, because the list in memory has changed either way.
    emit changed();
    return saved;
}

bool UploadHistory::remove(const QString& key)
{
    const HistoryEntry* entry = find(key);
    // An unknown key counts as removed already: nothing is written and no signal is sent.
    if (!entry)
        return true;
    m_entries.removeAt(int(entry - m_entries.constData()));
    // If the write fails, the file on disk still lists the entry, so its thumbnail is left for the
    // next load.
    const bool saved = save();
    // The picture goes after the list no longer names it.
    if (saved)
        QFile::remove(thumbnailPath(key));
    emit changed();
    return saved;
}

bool UploadHistory::setLimit(int limit)
{
    m_limit = qBound(1, limit, kMaxLimit);
    dropBeyondLimit();
    const bool saved = save();
    emit changed();
    return saved;
}
