// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "uploadedscreenshot.h"

#include <QDateTime>
#include <QImage>
#include <QList>
#include <QObject>
#include <QString>

// One upload as the history keeps it.
struct HistoryEntry
{
    // The service's id of the screenshot, or a key of the history's own when the service
    // named none (such an upload cannot be deleted on the service).
    QString key;
    bool deletable = false;
    QString url;
    QString pictureUrl;
    QString title;
    QDateTime uploaded;
    QDateTime expires; // invalid: never
    // The service it went to: a delete goes there, whatever the settings say later.
    QString service;

    bool expired(const QDateTime& now) const { return expires.isValid() && expires <= now; }
};

// The uploads of this user, newest first, with a small picture of each: in the user's data
// folder ($XDG_DATA_HOME/Kerbo/history/), one JSON file and a PNG per entry. Every change is
// written at once to a new file that then replaces the old one, so a crash or a killed process
// leaves the last complete history, never a half-written one. Past the limit the oldest
// entries go, with their pictures.
class UploadHistory : public QObject
{
    Q_OBJECT

public:
    static constexpr int kDefaultLimit = 100;
    static constexpr int kThumbnailSide = 128;

    // The history in `folder`; the user's own when none is given.
    explicit UploadHistory(const QString& folder = QString(), QObject* parent = nullptr);
    ~UploadHistory() override;

    // The program's history, made at the first call and owned by the application object.
    static UploadHistory* instance();
    static QString defaultFolder();

    QString folder() const { return m_folder; }
    QList<HistoryEntry> entries() const { return m_entries; }
    const HistoryEntry* find(const QString& key) const;
    // The small picture of an entry, null when it has none.
    QImage thumbnail(const QString& key) const;

    // Adds an upload with a thumbnail of its picture; false (the reason in errorString())
    // when the history could not be written.
    bool add(const UploadedScreenshot& upload, const QString& title, const QImage& picture,
             const QString& service, const QDateTime& when = QDateTime::currentDateTimeUtc());
    bool remove(const QString& key);

    int limit() const { return m_limit; }
    // Keeps at most `limit` entries (at least 1); drops the oldest at once.
    bool setLimit(int limit);

    QString errorString() const { return m_error; }

signals:
    void changed();

private:
    void load();
    bool save();
    void dropBeyondLimit();
    QString thumbnailPath(const QString& key) const;

    QString m_folder;
    QList<HistoryEntry> m_entries;
    int m_limit = kDefaultLimit;
    QString m_error;
};
