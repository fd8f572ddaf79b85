// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "actionmanager.h"
#include "kerborestclient.h"
#include "updaterenvironment.h"
#include "xmlreply.h"

#include <QDebug>
#include <QDomElement>
#include <QDomNodeList>
#include <QEvent>
#include <QProcess>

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
    requestCurrentVersion();
}

MainWindow::~MainWindow()
{
    delete m_actionManager;
    delete m_restClient;
    delete ui;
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
    m_currentVersion = version.isNull() ? m_fromVersion : version.text().toInt();
    if (m_fromVersion >= m_currentVersion) {
        close();
        return;
    }
    requestUpdateScript();
}

void MainWindow::requestUpdateScript()
{
    QString folder = UpdaterEnvironment::serviceUrl() +
                     QStringLiteral("/downloads/versions/{version}/{osname}/");
    folder.replace(QStringLiteral("{version}"), QString::number(m_currentVersion));
    folder.replace(QStringLiteral("{osname}"), m_osName);
    m_actionManager->setDownloadBase(folder);
    m_actionManager->setReleaseVersion(m_currentVersion);
    request(folder + QStringLiteral("update.xml"), &MainWindow::onGetUpdateXml);
}

void MainWindow::onGetUpdateXml(QString response)
{
    const QDomDocument script = XmlReply::parse(response);
    const QDomNodeList tills = script.elementsByTagName(QStringLiteral("till"));
    for (int i = 0; i < tills.size(); ++i) {
        const int till = tills.item(i).toElement().attribute(QStringLiteral("version")).toInt();
        if (m_fromVersion < till)
            m_actionManager->addActions(tills.item(i));
    }
    const QDomNodeList currents = script.elementsByTagName(QStringLiteral("current"));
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
    UpdaterEnvironment::storeSetting(QStringLiteral("successful_update"), QStringLiteral("true"));
    ui->progressBar->setValue(ui->progressBar->maximum());
    QProcess::startDetached(UpdaterEnvironment::installDir() + QStringLiteral("/Kerbo"), {});
    close();
}

void MainWindow::onDownloadFailed(int code)
{
    m_failure = code;
    showFailure();
    // Also for whoever started Kerbo from a terminal, where the Updater's output goes.
    qWarning().noquote() << ui->label->text();
}

void MainWindow::showFailure()
{
    switch (m_failure) {
    case 0:
        return;
    case ActionManager::ReplyFailed:
        ui->label->setText(tr("Update failed: a file could not be downloaded"));
        break;
    case ActionManager::SignatureRefused:
        ui->label->setText(tr("Update failed: the signature was refused"));
        break;
    default:
        ui->label->setText(tr("Update failed: cannot write the program folder"));
        break;
    }
    // The label is made for "Updating Kerbo"; the reason gets the width of the bar below it.
    ui->label->resize(ui->progressBar->width(), ui->label->height());
}

void MainWindow::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        showFailure();
    }
}
