// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "releasemanifest.h"

#include <QDomNode>
#include <QList>
#include <QNetworkReply>
#include <QObject>
#include <QString>
#include <QTimer>

#include <memory>

class InstallTransaction;
class QFile;
class QProcess;

// Carries out the actions of an update script's applicable groups for one signed release.
//
// Nothing is changed while the actions run: the whole script is checked first (every download
// must be a file of the release's manifest, every option a key a script may change), each
// download goes into the staging folder and must arrive with exactly the size and hash the
// manifest gives it, folders and settings are noted. At the end the Kerbo the update leaves
// must report the release's version; only then are the files moved into place and the
// settings written, all or nothing (InstallTransaction).
class ActionManager : public QObject
{
    Q_OBJECT

public:
    // The codes of signalDownloadFailed.
    enum DownloadFailure {
        TargetRefused = 1,  // the target is outside the installation or its folder cannot be made
        ReplyFailed = 2,    // network failure, HTTP error, or stalled
        ContentRefused = 3, // the file is not the one the release's manifest names
        WriteFailed = 4,    // the installation cannot be written
        ScriptRefused = 5,  // the script does what no update may do
        TooLarge = 6,       // the update is larger than any update may be
        TimedOut = 7,       // a download took longer than its deadline
        WrongVersion = 8,   // the Kerbo the update leaves does not report the release's version
    };

    // A single download larger than this, or an update larger than the second, is refused:
    // nothing Kerbo ships comes near them.
    static constexpr qint64 DefaultMaxDownloadSize = qint64(512) * 1024 * 1024;
    static constexpr qint64 DefaultMaxUpdateSize = qint64(1024) * 1024 * 1024;
    // Far more actions than any release needs; a longer script is refused unread.
    static constexpr int MaxActions = 10000;

    ActionManager();
    ~ActionManager() override;

    void setDownloadBase(const QString& folder);
    // The signed manifest of the release the script belongs to.
    void setManifest(const ReleaseManifest& manifest);
    void addActions(const QDomNode& group);
    void start();

    // Why the run stopped, for the user; empty while it has not.
    QString failureText() const { return m_failureText; }

    // Tests shorten the limits; the program uses the built-in ones.
    static void setMaxDownloadSize(qint64 bytes);
    static void setMaxUpdateSize(qint64 bytes);
    // The time a download may take at most, beside the idle timeout: fixed part plus what the
    // file's size needs at the slowest rate that still counts as working.
    static void setDownloadDeadline(int fixedMilliseconds, qint64 bytesPerSecond);

signals:
    void signalDownloadFailed(int code);
    void signalMkdirFailed();
    void signalProgress(int percent);
    void signalProcessEnd();

public slots:
    void slotDownloadFinished(QNetworkReply* data);
    void slotDownloadProcess(qint64 received, qint64 total);

private:
    enum class ActionType { None, Download, Mkdir, Option, RmOption };
    static ActionType actionType(const QDomNode& node);

    // The reason the script cannot run, or empty.
    QString checkScript() const;
    void processActions();
    void startDownload();
    void makeDirectory(const QDomNode& node);
    void setOption(const QDomNode& node);
    void removeOption(const QDomNode& node);

    void receive();
    void fileArrived();
    void checkVersion();
    void versionChecked();
    void install();
    void fail(DownloadFailure code, const QString& text);

    QString m_baseDir;
    QString m_downloadBase;
    int m_downloadCount = 0;
    int m_downloadsDone = 0;
    QList<QDomNode> m_actions;
    int m_index = 0;
    QNetworkReply* m_currentReply = nullptr;
    QString m_targetPath;

    std::unique_ptr<ReleaseManifest> m_manifest;
    std::unique_ptr<InstallTransaction> m_transaction;
    // The running download: its staged file, the hash of what arrived, what it must be.
    std::unique_ptr<QFile> m_file;
    std::unique_ptr<ContentHash> m_hash;
    const ReleaseManifest::File* m_expected = nullptr;
    qint64 m_received = 0;
    bool m_writeFailed = false;
    bool m_tooLong = false;
    QTimer m_deadline;
    std::unique_ptr<QProcess> m_versionCheck;
    QTimer m_versionDeadline;
    bool m_stopped = false;
    QString m_failureText;
};
