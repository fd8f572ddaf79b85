// SPDX-License-Identifier: GPL-3.0-or-later
#include "actionmanager.h"

#include "installpath.h"
#include "kerborestclient.h"
#include "publisherkeys.h"
#include "updaterenvironment.h"
#include "updatesignature.h"

#include <QDebug>
#include <QDir>
#include <QDomElement>
#include <QFileInfo>
#include <QMessageBox>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSaveFile>

#include <sys/stat.h>
#include <unistd.h>

#include <exception>
#include <functional>

namespace {
qint64 s_maxDownloadSize = ActionManager::DefaultMaxDownloadSize;

// Runs one action; an exception ends that action only, never the whole update.
bool guarded(const std::function<void()>& work)
{
    try {
        work();
        return true;
    } catch (const std::exception&) {
        qDebug() << "FATAL";
    } catch (...) {
        QMessageBox::warning(nullptr, ActionManager::tr("An unexpected error occurred"),
                             ActionManager::tr("Update may have gone wrong, please download setup "
                                               "from the website to ensure everything is fine."),
                             QMessageBox::Ok);
    }
    return false;
}
} // namespace

ActionManager::ActionManager()
    : m_baseDir(UpdaterEnvironment::installDir() + QLatin1Char('/'))
    , m_publisherKeys(publisherKeys())
{}

ActionManager::~ActionManager() = default;

void ActionManager::setDownloadBase(const QString& folder)
{
    m_downloadBase = folder;
}

void ActionManager::setReleaseVersion(int version)
{
    m_releaseVersion = version;
}

void ActionManager::setPublisherKeys(const QList<QByteArray>& keys)
{
    m_publisherKeys = keys;
}

void ActionManager::setMaxDownloadSize(qint64 bytes)
{
    s_maxDownloadSize = bytes;
}

void ActionManager::addActions(const QDomNode& group)
{
    for (QDomNode child = group.firstChild(); !child.isNull(); child = child.nextSibling()) {
        m_actions << child;
        if (actionType(child) == ActionType::Download)
            ++m_downloadCount;
    }
}

void ActionManager::start()
{
    m_index = 0;
    processActions();
}

ActionManager::ActionType ActionManager::actionType(const QDomNode& node)
{
    if (!node.isElement())
        return ActionType::None;
    const QString name = node.nodeName();
    if (name == QLatin1String("download"))
        return ActionType::Download;
    if (name == QLatin1String("mkdir"))
        return ActionType::Mkdir;
    if (name == QLatin1String("option"))
        return ActionType::Option;
    if (name == QLatin1String("rmoption"))
        return ActionType::RmOption;
    return ActionType::None;
}

void ActionManager::processActions()
{
    while (m_index < m_actions.size()) {
        const QDomNode node = m_actions.at(m_index);
        switch (actionType(node)) {
        case ActionType::Download:
            // The run goes on from slotDownloadFinished once the file is in place.
            if (guarded([this] { startDownload(); }))
                return;
            break;
        case ActionType::Mkdir:
            guarded([&] { makeDirectory(node); });
            break;
        case ActionType::Option:
            guarded([&] { setOption(node); });
            break;
        case ActionType::RmOption:
            guarded([&] { removeOption(node); });
            break;
        case ActionType::None:
            break;
        }
        ++m_index;
    }
    emit signalProcessEnd();
}

void ActionManager::makeDirectory(const QDomNode& node)
{
    const std::optional<QString> dir =
        InstallPath::resolve(m_baseDir, node.toElement().attribute(QStringLiteral("path")));
    if (!dir || !QDir().mkpath(*dir))
        emit signalMkdirFailed();
}

void ActionManager::setOption(const QDomNode& node)
{
    const QDomElement element = node.toElement();
    UpdaterEnvironment::storeSetting(element.attribute(QStringLiteral("key")),
                                     element.attribute(QStringLiteral("value")));
}

void ActionManager::removeOption(const QDomNode& node)
{
    UpdaterEnvironment::removeSetting(node.toElement().attribute(QStringLiteral("key")));
}

QNetworkReply* ActionManager::sendGet(const QString& url)
{
    QNetworkRequest request{QUrl(url)};
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::SameOriginRedirectPolicy);
    request.setTransferTimeout(KerboRestClient::idleTimeout());
    // Through the program's one network manager, so the downloads reuse the connection of the
    // script's request; the reply goes with this manager of actions, as before.
    QNetworkReply* reply = KerboRestClient::network()->get(request);
    reply->setParent(this);
    connect(reply, &QNetworkReply::finished, this, [this, reply] { slotDownloadFinished(reply); });
    return reply;
}

void ActionManager::startDownload()
{
    const QDomElement element = m_actions.at(m_index).toElement();
    m_url = element.attribute(QStringLiteral("url"));
    const QString path = element.attribute(QStringLiteral("path"));

    const std::optional<QString> target = InstallPath::resolve(m_baseDir, path);
    if (!target || QFileInfo(*target).isDir() || !QDir().mkpath(QFileInfo(*target).path())) {
        stop(TargetRefused);
        return;
    }
    m_targetPath = *target;
    // The new content goes to a temporary file beside the target and replaces it only once it
    // is complete (and checked): the old file stays whole until then.
    m_file = std::make_unique<QSaveFile>(m_targetPath);
    if (!m_file->open(QIODevice::WriteOnly)) {
        stop(WriteFailed);
        return;
    }
    m_signature = std::make_unique<UpdateSignature>(m_releaseVersion,
                                                    InstallPath::normalized(path).value_or(path));
    m_head.clear();
    m_received = 0;
    m_writeFailed = false;

    if (m_currentReply)
        disconnect(m_currentReply, nullptr, this, nullptr);
    m_currentReply = sendGet(m_downloadBase + m_url);
    QNetworkReply* reply = m_currentReply;
    connect(reply, &QNetworkReply::downloadProgress, this, &ActionManager::slotDownloadProcess);
    connect(reply, &QNetworkReply::readyRead, this, &ActionManager::receive);
    connect(reply, &QNetworkReply::metaDataChanged, this, [reply] {
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid() && length.toLongLong() > s_maxDownloadSize)
            reply->abort();
    });
}

void ActionManager::receive()
{
    const QByteArray bytes = m_currentReply->readAll();
    if (bytes.isEmpty() || !m_file)
        return;
    m_received += bytes.size();
    if (m_received > s_maxDownloadSize) {
        m_currentReply->abort();
        return;
    }
    if (m_head.size() < 4)
        m_head += bytes.left(4 - m_head.size());
    m_signature->addData(bytes);
    if (m_file->write(bytes) != bytes.size()) {
        m_writeFailed = true;
        m_currentReply->abort();
    }
}

void ActionManager::slotDownloadProcess(qint64 received, qint64 total)
{
    if (total < 1 || m_downloadCount < 1)
        return;
    // Each download owns an equal whole-number share of the bar.
    const double done = double(received) / double(total) + m_downloadsDone;
    emit signalProgress(int(done * (100 / m_downloadCount)));
}

void ActionManager::slotDownloadFinished(QNetworkReply* data)
{
    if (data == m_signatureReply)
        signatureArrived(data);
    else if (data == m_currentReply && m_file)
        fileArrived();
}

void ActionManager::fileArrived()
{
    if (m_currentReply->error() == QNetworkReply::NoError)
        receive();
    if (m_writeFailed) {
        stop(WriteFailed);
        return;
    }
    if (m_currentReply->error() != QNetworkReply::NoError) {
        stop(ReplyFailed);
        return;
    }
    if (!UpdateSignature::isProgramCode(m_head)) {
        install();
        return;
    }
    // Program code: its signature lies beside it, under the file's address + ".sig".
    m_signatureTooLong = false;
    m_signatureReply = sendGet(m_downloadBase + m_url + QStringLiteral(".sig"));
    QNetworkReply* reply = m_signatureReply;
    connect(reply, &QNetworkReply::readyRead, this, [this, reply] {
        if (reply->bytesAvailable() > UpdateSignature::SignatureSize) {
            m_signatureTooLong = true;
            reply->abort();
        }
    });
}

void ActionManager::signatureArrived(QNetworkReply* reply)
{
    m_signatureReply = nullptr;
    disconnect(reply, nullptr, this, nullptr);
    const QNetworkReply::NetworkError error = reply->error();
    // No signature on the service is a refused file; a signature that did not arrive is a
    // failed download like any other.
    if (error != QNetworkReply::NoError && error != QNetworkReply::ContentNotFoundError &&
        !m_signatureTooLong) {
        stop(ReplyFailed);
        return;
    }
    const QByteArray signature = error == QNetworkReply::NoError ? reply->readAll() : QByteArray();
    if (!m_signature->verify(signature, m_publisherKeys)) {
        stop(SignatureRefused);
        return;
    }
    install();
}

void ActionManager::install()
{
    const int fd = m_file->handle();
    const mode_t mode = UpdateSignature::isProgramCode(m_head) ? 0755 : 0644;
    if (::fchmod(fd, mode) != 0 || !m_file->flush() || ::fsync(fd) != 0 || !m_file->commit()) {
        stop(WriteFailed);
        return;
    }
    m_file.reset();
    m_signature.reset();
    ++m_downloadsDone;
    ++m_index;
    processActions();
}

void ActionManager::stop(DownloadFailure code)
{
    // Dropping the unfinished file removes the temporary one; the target is untouched.
    m_file.reset();
    m_signature.reset();
    emit signalDownloadFailed(code);
}
