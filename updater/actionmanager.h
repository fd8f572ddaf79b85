// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDomNode>
#include <QList>
#include <QNetworkReply>
#include <QObject>
#include <QString>

#include <memory>

class QNetworkReply;
class QSaveFile;
class UpdateSignature;

// Carries out the actions of an update script's applicable groups, one after the other:
// downloads into the installation directory (one at a time, with progress), directories and
// settings. Program code among the downloads is installed only with the publisher's signature.
class ActionManager : public QObject
{
    Q_OBJECT

public:
    // The codes of signalDownloadFailed.
    enum DownloadFailure {
        TargetRefused = 1,    // the target is outside the installation or its folder cannot be made
        ReplyFailed = 2,      // network failure, HTTP error, too large, or stalled
        SignatureRefused = 3, // program code without a valid publisher signature
        WriteFailed = 4,      // the target file cannot be written
    };

    // Larger downloads are refused: nothing Kerbo ships comes near it.
    static constexpr qint64 DefaultMaxDownloadSize = qint64(512) * 1024 * 1024;

    ActionManager();
    ~ActionManager() override;

    void setDownloadBase(const QString& folder);
    // The version of the release the files come from; their signatures are bound to it.
    void setReleaseVersion(int version);
    void addActions(const QDomNode& group);
    void start();

    // Tests trust their own key and shorten the limit; the program uses the built-in ones.
    void setPublisherKeys(const QList<QByteArray>& keys);
    static void setMaxDownloadSize(qint64 bytes);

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

    void processActions();
    void runGuarded(const QDomNode& node);
    void startDownload();
    void makeDirectory(const QDomNode& node);
    void setOption(const QDomNode& node);
    void removeOption(const QDomNode& node);

    QNetworkReply* sendGet(const QString& url);
    void receive();
    void fileArrived();
    void signatureArrived(QNetworkReply* reply);
    void install();
    void stop(DownloadFailure code);

    QString m_baseDir;
    QString m_downloadBase;
    int m_downloadCount = 0;
    int m_downloadsDone = 0;
    QList<QDomNode> m_actions;
    int m_index = 0;
    QNetworkReply* m_currentReply = nullptr;
    QString m_targetPath;

    // The running download: its file in the making, the signature of what arrived so far, the
    // first bytes (to tell program code), its address and path in the script.
    std::unique_ptr<QSaveFile> m_file;
    std::unique_ptr<UpdateSignature> m_signature;
    QByteArray m_head;
    qint64 m_received = 0;
    bool m_writeFailed = false;
    bool m_signatureTooLong = false;
    QString m_url;
    QNetworkReply* m_signatureReply = nullptr;
    int m_releaseVersion = 0;
    QList<QByteArray> m_publisherKeys;
};
