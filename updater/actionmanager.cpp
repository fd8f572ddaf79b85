// SPDX-License-Identifier: GPL-3.0-or-later
#include "actionmanager.h"

#include "installpath.h"
#include "installtransaction.h"
#include "kerborestclient.h"
#include "settingrules.h"
#include "updaterenvironment.h"

#include <QDebug>
#include <QDomElement>
#include <QFile>
#include <QMessageBox>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QProcess>

#include <unistd.h>

#include <exception>
#include <functional>

namespace {
// Runs the actions of an update script in order and turns them into one InstallTransaction.
// start() checks the whole script, opens the staging folder and enters processActions(), which
// walks m_actions with m_index. Folders and settings are just noted there, while a download leaves
// the loop and re-enters it from fileArrived() once its bytes are verified on disk. After the last
// action, checkVersion() runs the staged or installed Kerbo, and versionChecked() leads to
// install(), which commits. A failure on the way goes through fail(), which drops the staging and
// emits the code, so setManifest(), setDownloadBase() and addActions() must come before start().
qint64 s_maxDownloadSize = ActionManager::DefaultMaxDownloadSize;
qint64 s_maxUpdateSize = ActionManager::DefaultMaxUpdateSize;
// Milliseconds here and bytes per second below; startDownload() combines the two into the time
// limit of one file.
int s_deadlineFixed = 120000;
qint64 s_deadlineRate = 16 * 1024;
// A reply holds at most this much before it is read: memory does not grow with the file.
constexpr qint64 s_readBuffer = 256 * 1024;
constexpr int s_versionTimeout = 30000;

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

// A node that is no element, or lacks the attribute, gives an empty string, so callers test for
// emptiness.
QString attribute(const QDomNode& node, const char* name)
{
    return node.toElement().attribute(QLatin1String(name));
}
} // namespace

ActionManager::ActionManager()
    : m_baseDir(UpdaterEnvironment::installDir() + QLatin1Char('/'))
{
    m_deadline.setSingleShot(true);
    connect(&m_deadline, &QTimer::timeout, this, [this] {
        if (m_currentReply && m_currentReply->isRunning()) {
            // Set before abort(), because the reply may report its end during that call, and
            // fileArrived() reads the flag to tell a timeout from a network error.
            m_tooLong = true;
            m_currentReply->abort();
        }
    });
    m_versionDeadline.setSingleShot(true);
    // A killed process does not count as a normal exit, so versionChecked() refuses the update
    // when Kerbo hangs.
    connect(&m_versionDeadline, &QTimer::timeout, this, [this] {
        if (m_versionCheck)
            m_versionCheck->kill();
    });
}

ActionManager::~ActionManager()
{
    // From here on fail() returns at once, so nothing is emitted from a half-destroyed object.
    m_stopped = true;
    if (m_versionCheck) {
        // Disconnected before the kill, or the end of the process would call versionChecked()
        // during destruction. The wait lets the process end before its QProcess is destroyed.
        m_versionCheck->disconnect(this);
        m_versionCheck->kill();
        m_versionCheck->waitForFinished(5000);
    }
    m_file.reset();
    // Whatever was staged goes with an update that did not end.
    if (m_transaction)
        m_transaction->abandon();
}

void ActionManager::setDownloadBase(const QString& folder)
{
    m_downloadBase = folder;
}

void ActionManager::setManifest(const ReleaseManifest& manifest)
{
    m_manifest = std::make_unique<ReleaseManifest>(manifest);
}

void ActionManager::setMaxDownloadSize(qint64 bytes)
{
    // The limit is shared by the whole process, not kept per instance.
    s_maxDownloadSize = bytes;
}

void ActionManager::setMaxUpdateSize(qint64 bytes)
{
    s_maxUpdateSize = bytes;
}

void ActionManager::setDownloadDeadline(int fixedMilliseconds, qint64 bytesPerSecond)
{
    s_deadlineFixed = fixedMilliseconds;
    s_deadlineRate = bytesPerSecond;
}

void ActionManager::addActions(const QDomNode& group)
{
    for (QDomNode child = group.firstChild(); !child.isNull(); child = child.nextSibling()) {
        // Nodes of every kind are kept, comments and unknown elements too, so they count toward
        // MaxActions. Repeated calls append, and the groups run in the order they were added.
        m_actions << child;
        if (actionType(child) == ActionType::Download)
            ++m_downloadCount;
    }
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
    // An element with an unknown name is skipped by the run and does not stop it.
    return ActionType::None;
}

QString ActionManager::checkScript() const
{
    if (!m_manifest)
        return tr("Update refused: the release is not signed");
    if (m_actions.size() > MaxActions)
        return tr("Update refused: the script is too long");
    qint64 total = 0;
    for (const QDomNode& node : m_actions) {
        switch (actionType(node)) {
        case ActionType::Download: {
            // A path that climbs out becomes empty here, the same as one naming the installation
            // folder itself.
            const QString path =
                InstallPath::normalized(attribute(node, "path")).value_or(QString());
            const ReleaseManifest::File* file = m_manifest->find(path);
            // Refused paths stop the run when their turn comes, as they always did.
            if (!path.isEmpty() && !file)
                return tr("Update refused: %1 is not part of the signed release").arg(path);
            if (file && file->size > s_maxDownloadSize)
                return tr("Update refused: %1 is too large").arg(path);
            // A file the script downloads twice counts twice. That is why this sum and the
            // manifest's own total are both held against the limit below.
            total += file ? file->size : 0;
            break;
        }
        case ActionType::Option:
        case ActionType::RmOption: {
            const QString key = attribute(node, "key");
            // An empty key is passed over because setOption() and removeOption() ignore it as
            // well.
            if (!key.isEmpty() && !SettingRules::mayScriptChange(key))
                return tr("Update refused: the script may not change the setting %1").arg(key);
            break;
        }
        case ActionType::Mkdir:
        case ActionType::None:
            break;
        }
    }
    if (total > s_maxUpdateSize || m_manifest->totalSize() > s_maxUpdateSize)
        return tr("Update refused: the update is too large");
    return {};
}

void ActionManager::start()
{
    m_index = 0;
    const QString refusal = checkScript();
    if (!refusal.isEmpty()) {
        // The transaction does not exist yet, so a refused script has touched nothing on disk. A
        // missing manifest is reported as ContentRefused, any other refusal as ScriptRefused.
        fail(m_manifest ? ScriptRefused : ContentRefused, refusal);
        return;
    }
    m_transaction = std::make_unique<InstallTransaction>(m_baseDir);
    if (!m_transaction->begin()) {
        fail(WriteFailed, tr("Update failed: cannot write the program folder"));
        return;
    }
    processActions();
}

void ActionManager::processActions()
{
    // The position lives in m_index because the loop is left and entered again. With mkdir,
    // download, option, the first call notes the folder, starts the download at index 1 and
    // returns; fileArrived() sets the index to 2 and calls again, which notes the option and goes
    // on to checkVersion().
    while (m_index < m_actions.size()) {
        const QDomNode node = m_actions.at(m_index);
        switch (actionType(node)) {
        // startDownload() also returns normally after it has called fail(), so a download that
        // could not start ends the loop here too.
        case ActionType::Download:
            // The run goes on from slotDownloadFinished once the file is staged.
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
    checkVersion();
}

void ActionManager::makeDirectory(const QDomNode& node)
{
    const std::optional<QString> dir = InstallPath::normalized(attribute(node, "path"));
    // A path such as "." normalizes to the empty string, which is the installation folder itself
    // and nothing to make. isPlainPath() is also what readJournal() demands, so a folder noted
    // here can be read back after a crash. A refused folder is signalled, and the run continues.
    if (!dir || dir->isEmpty() || !ReleaseManifest::isPlainPath(*dir)) {
        emit signalMkdirFailed();
        return;
    }
    m_transaction->addFolder(*dir);
}

void ActionManager::setOption(const QDomNode& node)
{
    const QString key = attribute(node, "key");
    // The setting is just noted; it is written after the files have been moved into place.
    if (!key.isEmpty())
        m_transaction->addSetting(key, attribute(node, "value"));
}

void ActionManager::removeOption(const QDomNode& node)
{
    // QSettings reads the empty key as "every key".
    const QString key = attribute(node, "key");
    if (!key.isEmpty())
        m_transaction->addRemoval(key);
}

void ActionManager::startDownload()
{
    const QDomNode node = m_actions.at(m_index);
    const QString url = attribute(node, "url");
    const std::optional<QString> path = InstallPath::normalized(attribute(node, "path"));
    // The manifest, not the script, decides the size, hash and mode of the file. A path that
    // climbs out has no entry and ends the run as TargetRefused.
    m_expected = path ? m_manifest->find(*path) : nullptr;
    if (!m_expected) {
        fail(TargetRefused, tr("Update failed: a file would land outside the program folder"));
        return;
    }
    m_targetPath = *path;
    const int fd = m_transaction->createStaged(m_targetPath, m_expected->executable);
    m_file = std::make_unique<QFile>();
    // QFile takes over the descriptor once open() succeeds; until then it has to be closed by
    // hand.
    if (fd < 0 || !m_file->open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
        if (fd >= 0)
            ::close(fd);
        fail(WriteFailed, tr("Update failed: cannot write the program folder"));
        return;
    }
    m_hash = std::make_unique<ContentHash>();
    m_received = 0;
    m_writeFailed = false;
    m_tooLong = false;

    // Signals of the previous reply must not reach receive(), which reads from whatever
    // m_currentReply is at that moment.
    if (m_currentReply)
        disconnect(m_currentReply, nullptr, this, nullptr);
    QNetworkRequest request{QUrl(m_downloadBase + url)};
    // A redirect to another origin ends the reply with an error, which fileArrived() reports as
    // ReplyFailed.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::SameOriginRedirectPolicy);
    request.setTransferTimeout(KerboRestClient::idleTimeout());
    // Through the program's one network manager, so the downloads reuse the connection of the
    // script's request; the reply goes with this manager of actions.
    m_currentReply = KerboRestClient::network()->get(request);
    m_currentReply->setParent(this);
    m_currentReply->setReadBufferSize(s_readBuffer);
    QNetworkReply* reply = m_currentReply;
    // The reply is captured so that slotDownloadFinished() can tell it from one that has since
    // been superseded.
    connect(reply, &QNetworkReply::finished, this, [this, reply] { slotDownloadFinished(reply); });
    connect(reply, &QNetworkReply::downloadProgress, this, &ActionManager::slotDownloadProcess);
    connect(reply, &QNetworkReply::readyRead, this, &ActionManager::receive);
    // With the built-in values a file of 16 MiB gets 120000 + 16777216 * 1000 / 16384 = 1144000
    // ms, about 19 minutes. The rate is raised to at least 1 to avoid dividing by zero, and the
    // cap of one day keeps the result within an int.
    m_deadline.start(int(qMin<qint64>(
        s_deadlineFixed + m_expected->size * 1000 / qMax<qint64>(1, s_deadlineRate), 86400000)));
}

void ActionManager::receive()
{
    if (!m_file || !m_currentReply)
        return;
    // An error page is no part of the file; the failure shows when the reply ends.
    const QVariant status = m_currentReply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // The status is invalid for replies that are not HTTP; those are read as they come.
    if (status.isValid() && status.toInt() != 200) {
        m_currentReply->abort();
        return;
    }
    const QByteArray bytes = m_currentReply->readAll();
    if (bytes.isEmpty())
        return;
    // Counted before the check, so the excess stays visible to fileArrived(). With 1000 bytes
    // expected and 990 received, 20 more make 1010: the reply is aborted and those 20 are neither
    // hashed nor written.
    m_received += bytes.size();
    // More than the manifest says is never the right file: no need to read on.
    if (m_received > m_expected->size) {
        m_currentReply->abort();
        return;
    }
    m_hash->addData(bytes);
    // A short write counts as a failure. The flag is set before abort() so that fileArrived()
    // names the disk and not the network as the cause.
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
    // With three downloads each share is 33: one finished and the second half done give int(1.5 *
    // 33) = 49. The bar can therefore end a little short of 100.
    emit signalProgress(int(done * (100 / m_downloadCount)));
}

void ActionManager::slotDownloadFinished(QNetworkReply* data)
{
    // m_file is null once a download has been completed or the run has failed, so a late signal
    // does nothing.
    if (data == m_currentReply && m_file)
        fileArrived();
}

void ActionManager::fileArrived()
{
    m_deadline.stop();
    // Bytes may still be buffered that no readyRead has announced.
    if (m_currentReply->error() == QNetworkReply::NoError)
        receive();
    // The causes found on this side come before the reply's own error, because each of them
    // aborted the reply and would otherwise show up as ReplyFailed.
    if (m_writeFailed) {
        fail(WriteFailed, tr("Update failed: cannot write the program folder"));
        return;
    }
    if (m_received > m_expected->size) {
        fail(ContentRefused,
             tr("Update refused: %1 is not the file the release names").arg(m_targetPath));
        return;
    }
    if (m_tooLong) {
        fail(TimedOut, tr("Update failed: the download of %1 took too long").arg(m_targetPath));
        return;
    }
    if (m_currentReply->error() != QNetworkReply::NoError) {
        qWarning().noquote() << "Download failed:" << m_currentReply->errorString();
        fail(ReplyFailed, tr("Update failed: a file could not be downloaded"));
        return;
    }
    // The size check catches a reply that ended early without an error; the hash catches wrong
    // content of the right length.
    if (m_received != m_expected->size || m_hash->result() != m_expected->hash) {
        fail(ContentRefused,
             tr("Update refused: %1 is not the file the release names").arg(m_targetPath));
        return;
    }
    // The bytes must be on disk before commit() writes a journal that promises them; flush() alone
    // only hands them to the system.
    if (!m_file->flush() || ::fsync(m_file->handle()) != 0) {
        fail(WriteFailed, tr("Update failed: cannot write the program folder"));
        return;
    }
    // Closing matters beyond tidiness: Linux refuses to execute a file that is still open for
    // writing, and checkVersion() may run this very one.
    m_file.reset();
    m_hash.reset();
    ++m_downloadsDone;
    ++m_index;
    processActions();
}

void ActionManager::checkVersion()
{
    // The Kerbo the update leaves: the new one when the release brings it, else the installed.
    QString kerbo = m_transaction->stagedPath(QStringLiteral("Kerbo"));
    if (kerbo.isEmpty())
        kerbo = m_baseDir + QStringLiteral("Kerbo");
    m_versionCheck = std::make_unique<QProcess>();
    m_versionCheck->setProcessChannelMode(QProcess::SeparateChannels);
    m_versionCheck->setStandardInputFile(QProcess::nullDevice());
    connect(m_versionCheck.get(), &QProcess::finished, this, &ActionManager::versionChecked);
    // A process that could not start emits no finished signal, so this case needs its own call.
    // Other errors are left to finished, or a crash would be handled twice.
    connect(m_versionCheck.get(), &QProcess::errorOccurred, this, [this](QProcess::ProcessError e) {
        if (e == QProcess::FailedToStart)
            versionChecked();
    });
    // Started before the process, since a failed start may be reported during start() and
    // versionChecked() must find the timer running to stop it.
    m_versionDeadline.start(s_versionTimeout);
    m_versionCheck->start(kerbo, {QStringLiteral("--version")});
}

void ActionManager::versionChecked()
{
    m_versionDeadline.stop();
    // Deleted later: this runs inside the process's own signal.
    QProcess* process = m_versionCheck.release();
    process->disconnect(this);
    process->deleteLater();
    const int said = ReleaseManifest::reportedVersion(process->readAllStandardOutput().left(256));
    // All three must hold: a Kerbo that prints the right version but crashes or exits with an
    // error is refused.
    const bool ran = process->error() != QProcess::FailedToStart &&
                     process->exitStatus() == QProcess::NormalExit && process->exitCode() == 0;
    if (!ran || said != m_manifest->version) {
        fail(WrongVersion, tr("Update refused: the updated Kerbo would not be version %1")
                               .arg(m_manifest->version));
        return;
    }
    install();
}

void ActionManager::install()
{
    QString error;
    if (!m_transaction->commit(&error)) {
        qWarning().noquote() << "Update not installed:" << error;
        fail(WriteFailed, tr("Update failed: cannot write the program folder"));
        return;
    }
    // commit() has already removed the staging folder, so there is nothing left to abandon.
    m_transaction.reset();
    emit signalProcessEnd();
}

void ActionManager::fail(DownloadFailure code, const QString& text)
{
    // The first failure wins and is the one signalled. The flag is never cleared, so an instance
    // serves one run.
    if (m_stopped)
        return;
    m_stopped = true;
    m_deadline.stop();
    // Closed before the staging folder is removed; a null m_file also makes later signals of the
    // reply harmless.
    m_file.reset();
    m_hash.reset();
    // Nothing staged stays: the installation is as it was.
    if (m_transaction)
        m_transaction->abandon();
    m_failureText = text;
    emit signalDownloadFailed(code);
}
