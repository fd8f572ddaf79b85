// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "actionmanager.h"
#include "handover.h"
#include "installtransaction.h"
#include "kerborestclient.h"
#include "publisherkeys.h"
#include "releasemanifest.h"
#include "updaterenvironment.h"
#include "xmlreply.h"

#include <QCloseEvent>
#include <QDebug>
#include <QDomElement>
#include <QDomNodeList>
#include <QEvent>
#include <QProcess>

namespace {
int s_checkDeadline = 120000;
}

MainWindow::MainWindow(const QString& fromVersion, QWidget* parent)
    : QMainWindow(parent)
    , ui(new Ui::MainWindow)
{
    m_restClient = new KerboRestClient;
    m_actionManager = new ActionManager;
    m_fromVersion = fromVersion.toInt();
    connect(m_actionManager, &ActionManager::signalProgress, this, &MainWindow::onProgress);
    connect(m_actionManager, &ActionManager::signalProcessEnd, this, &MainWindow::onProcessEnd);
    // A stopped update says so in the window instead of sitting there for ever.
    connect(m_actionManager, &ActionManager::signalDownloadFailed, this,
            &MainWindow::onDownloadFailed);
    ui->setupUi(this);
    m_osName = QLatin1String(OsName);
    // A trickle of bytes keeps each request alive; the three together get this long.
    m_checkDeadline.setSingleShot(true);
    connect(&m_checkDeadline, &QTimer::timeout, this, [this] {
        disconnect(m_restClient, nullptr, this, nullptr);
        stop(tr("Update failed: the service did not answer in time"));
    });
    // An update that a crash interrupted is finished (or undone) before anything else.
    InstallTransaction::recover(UpdaterEnvironment::installDir());
    if (HandOver::runsAsRoot()) {
        // Run as root the Updater would rewrite files the system's packages own.
        stop(tr("Update refused: the Updater does not run as root"));
        return;
    }
    m_checkDeadline.start(s_checkDeadline);
    requestCurrentVersion();
}

MainWindow::~MainWindow()
{
    delete m_actionManager;
    delete m_restClient;
    delete ui;
}

void MainWindow::setCheckDeadline(int milliseconds)
{
    s_checkDeadline = milliseconds;
}

void MainWindow::request(const QString& url, ReplySlot slot)
{
    // Each answer reaches exactly one slot.
    disconnect(m_restClient, nullptr, this, nullptr);
    connect(m_restClient, &KerboRestClient::onRequestFinished, this, slot);
    m_restClient->get(url, QByteArray());
}

void MainWindow::requestCurrentVersion()
{
    request(UpdaterEnvironment::serviceUrl() + QStringLiteral("/api2/version"),
            &MainWindow::onGetCurrentVersion);
}

void MainWindow::onGetCurrentVersion(QString response)
{
    const QDomElement version =
        XmlReply::parse(response).elementsByTagName(QStringLiteral("version")).item(0).toElement();
    if (version.isNull()) {
        stop(tr("Update failed: the service did not say which version is the newest"));
        return;
    }
    m_currentVersion = version.text().toInt();
    if (m_fromVersion >= m_currentVersion) {
        stop(tr("Update stopped: the service offers no newer version than %1").arg(m_fromVersion));
        return;
    }
    requestManifest();
}

void MainWindow::requestManifest()
{
    m_folder = UpdaterEnvironment::serviceUrl() +
               QStringLiteral("/downloads/versions/{version}/{osname}/");
    m_folder.replace(QStringLiteral("{version}"), QString::number(m_currentVersion));
    m_folder.replace(QStringLiteral("{osname}"), m_osName);
    m_actionManager->setDownloadBase(m_folder);
    request(m_folder + QLatin1String(ReleaseManifest::FileName), &MainWindow::onGetManifest);
}

void MainWindow::onGetManifest(QString response)
{
    // The request client hands over one Latin-1 character per byte: the bytes come back whole.
    m_manifestText = response.toLatin1();
    requestUpdateScript();
}

void MainWindow::requestUpdateScript()
{
    request(m_folder + QStringLiteral("update.xml"), &MainWindow::onGetUpdateXml);
}

void MainWindow::onGetUpdateXml(QString response)
{
    m_checkDeadline.stop();
    QString why;
    const std::optional<ReleaseManifest> manifest =
        ReleaseManifest::read(m_manifestText, publisherKeys(), &why);
    if (!manifest) {
        qWarning().noquote() << "Manifest of release" << m_currentVersion << "refused:" << why;
        stop(tr("Update refused: the release is not signed by the publisher"));
        return;
    }
    // Another release's manifest, an old one served as new, or one that does not move on.
    if (manifest->version != m_currentVersion || manifest->version <= m_fromVersion) {
        stop(tr("Update refused: the release offered as %1 is signed as %2")
                 .arg(m_currentVersion)
                 .arg(manifest->version));
        return;
    }
    const QByteArray script = response.toLatin1();
    if (script.isEmpty()) {
        stop(tr("Update failed: the update script could not be downloaded"));
        return;
    }
    if (script.size() != manifest->scriptSize || ContentHash::of(script) != manifest->scriptHash) {
        stop(tr("Update refused: the update script is not the one the publisher signed"));
        return;
    }
    const QDomDocument document = XmlReply::parse(response);
    if (document.documentElement().isNull()) {
        stop(tr("Update failed: the update script cannot be read"));
        return;
    }
    m_actionManager->setManifest(*manifest);
    const QDomNodeList tills = document.elementsByTagName(QStringLiteral("till"));
    for (int i = 0; i < tills.size(); ++i) {
        const int till = tills.item(i).toElement().attribute(QStringLiteral("version")).toInt();
        if (m_fromVersion < till)
            m_actionManager->addActions(tills.item(i));
    }
    const QDomNodeList currents = document.elementsByTagName(QStringLiteral("current"));
    for (int i = 0; i < currents.size(); ++i)
        m_actionManager->addActions(currents.item(i));
    m_actionManager->start();
}

void MainWindow::onProgress(int percent)
{
    if (percent >= 0 && percent <= 100)
        ui->progressBar->setValue(percent);
}

void MainWindow::onProcessEnd()
{
    UpdaterEnvironment::storeSetting(QLatin1String(HandOver::PendingKey), QStringLiteral("true"));
    ui->progressBar->setValue(ui->progressBar->maximum());
    startKerbo();
    close();
}

void MainWindow::onDownloadFailed(int code)
{
    Q_UNUSED(code);
    stop(m_actionManager->failureText());
}

void MainWindow::stop(const QString& text)
{
    m_checkDeadline.stop();
    m_failureText = text;
    showFailure();
    // Also for whoever started Kerbo from a terminal, where the Updater's output goes.
    qWarning().noquote() << text;
}

void MainWindow::showFailure()
{
    if (m_failureText.isEmpty())
        return;
    // The reason takes the room of the label and the bar.
    ui->progressBar->hide();
    ui->label->setWordWrap(true);
    ui->label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    ui->label->setText(m_failureText + QLatin1Char('\n') +
                       tr("Close this window to start Kerbo again."));
    // A reason longer than the window holds (another language, a long file name) makes it
    // taller, never cut off.
    const int width = ui->progressBar->width();
    const int needed = ui->label->heightForWidth(width) + 8;
    if (needed > height())
        setFixedHeight(needed);
    ui->label->setGeometry(20, 4, width, height() - 8);
}

void MainWindow::startKerbo()
{
    if (m_kerboStarted)
        return;
    m_kerboStarted = true;
    // The path travels as the program, so blanks in it do no harm.
    QProcess::startDetached(UpdaterEnvironment::installDir() + QStringLiteral("/Kerbo"), {});
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // Whatever stopped the update, or the user's close while it ran: the Kerbo that is
    // installed now (the old one, since nothing was changed) comes back. What was staged goes
    // with the action manager when the Updater ends.
    startKerbo();
    QMainWindow::closeEvent(event);
}

void MainWindow::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        showFailure();
    }
}
