// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "capturecore.h"
#include "freememory.h"
#include "globalautorun.h"
#include "globalkeys.h"
#include "historywindow.h"
#include "kerboservice.h"
#include "kerbosettings.h"
#include "platform.h"
#include "reachnotice.h"
#include "servicereply.h"
#include "settingsdialog.h"
#include "shortcutsnotice.h"
#include "startwindows.h"
#include "tray.h"
#include "updatecheck.h"
#include "uploaddialog.h"
#include "uploadhistory.h"
#include "webbrowser.h"

#include <QMessageBox>
#include <QTimer>
#include <QUrl>

MainWindow::MainWindow(QWidget* parent)
    : EditorWindow(parent)
{
    // The icon first: the tray docks it while the editor's form is made.
    m_tray = new Tray(this);
    connect(m_tray, &Tray::captureScreenChosen, this, &MainWindow::captureScreen);
    connect(m_tray, &Tray::captureRegionChosen, this, &MainWindow::captureRegion);
    connect(m_tray, &Tray::captureWindowChosen, this,
            [this] { m_capture->startCapture(CaptureKind::Window); });
    connect(m_tray, &Tray::settingsChosen, this, &MainWindow::showSettings);
    connect(m_tray, &Tray::helpChosen, this, &MainWindow::help);
    connect(m_tray, &Tray::historyChosen, this, &MainWindow::showHistory);
    connect(m_tray, &Tray::updateChosen, this, &MainWindow::start_update);
    setupEditor();
    // The form names its own icon; the window shows the tray's.
    setWindowIcon(m_tray->icon());
    m_uploadDialog = new UploadDialog;
    connect(m_uploadDialog, &UploadDialog::passwordNeeded, this, [this] {
        showSettings();
        m_settingsDialog->askForPassword();
    });
    m_settingsDialog = new SettingsDialog;
    connect(m_settingsDialog, &SettingsDialog::accountAccepted, m_uploadDialog,
            &UploadDialog::resumeAfterSignIn);
    m_service = KerboService::instance();
    m_capture = new CaptureCore(this, m_uploadDialog, m_settingsDialog, this);
    // What a start shows by itself comes one window at a time: the settings a new user fills
    // in, then (Wayland) how to bind Kerbo's commands to keys, then how to reach Kerbo without
    // a tray.
    m_startWindows = new StartWindows(this);
    registerHotKeys();
    checkFirstRun();
    if (Platform::instance()->desktopOwnsShortcuts())
        m_startWindows->show(ShortcutsNotice::createOnce());
    m_reachNotice = new ReachNotice(m_startWindows, this);
    connect(m_reachNotice, &ReachNotice::settingsRequested, this, &MainWindow::showSettings);
    // Without a tray (now or later in the run), the notice is the way to the settings and out.
    m_reachNotice->watch(m_hotKeys.taken(), m_hotKeys.free());
    m_updateCheck = new UpdateCheck(m_tray, this);
    // Asked once the event loop runs: the tray shows the icon first, and the network's set-up
    // does not hold the start back. The one answer of the run is this request's.
    QTimer::singleShot(0, this, [this] {
        connect(m_service->getVersion(), &ServiceReply::getversion, this,
                &MainWindow::ongetversion);
    });
    // What building the windows needed only for a moment goes back before the program waits
    // in the tray.
    FreeMemory::returnToSystem();
}

MainWindow::~MainWindow()
{
    m_tray->hide();
    // The dialogs go first: they hold the service and the settings store, and closing the
    // modal address dialog sends events to this window, whose event filter needs the form.
    delete m_historyWindow;
    delete m_uploadDialog;
    delete m_settingsDialog;
    delete m_tray;
    m_tray = nullptr;
    delete KerboSettings::instance();
}

void MainWindow::setupEditor()
{
    FreeMemory::returnPromptly();
    buildEditor();
    Ui::MainWindow* ui = form();
    connect(ui->penBtn, &QPushButton::clicked, this, &MainWindow::penBtn_clicked);
    connect(ui->lineBtn, &QPushButton::clicked, this, &MainWindow::lineBtn_clicked);
    connect(ui->shapeBtn, &QPushButton::clicked, this, &MainWindow::shapeBtn_clicked);
    connect(ui->textBtn, &QPushButton::clicked, this, &MainWindow::textBtn_clicked);
    connect(ui->selectBtn, &QPushButton::clicked, this,
            [this] { selectTool(LayerManager::Select); });
    connect(ui->undoBtn, &QPushButton::clicked, this, &MainWindow::undoBtn_clicked);
    connect(ui->redoBtn, &QPushButton::clicked, this, &MainWindow::redoBtn_clicked);
    connect(ui->cropBtn, &QPushButton::clicked, this, &MainWindow::cropBtn_clicked);
    connect(ui->cropCancelBtn, &QPushButton::clicked, this, &MainWindow::cropCancelBtn_clicked);
    connect(ui->escButton, &QPushButton::clicked, this, &MainWindow::start_upload);
}

void MainWindow::registerHotKeys()
{
    if (m_hotKeys.registerAll())
        connect(GlobalKeys::instance(), &GlobalKeys::onkeypressed, this,
                &MainWindow::globalKey_pressed);
}

void MainWindow::checkFirstRun()
{
    KerboSettings* settings = KerboSettings::instance();
    // A digest an earlier version left in clear goes into the keyring at once. A digest already
    // there is read only when it is first needed.
    settings->protectLegacyPassword();
    // Without a keyring the password of the last run is gone: ask for it, as the settings
    // dialog told the user when the account was accepted.
    if (settings->username().isEmpty() || settings->passwordLost()) {
        m_startWindows->show(m_settingsDialog);
        m_settingsDialog->selectConnectionTab();
        m_settingsDialog->setFocus(Qt::OtherFocusReason);
    }
    if (settings->autostart().isEmpty())
        settings->setAutostart(QStringLiteral("true"));
    if (settings->autoupdate().isEmpty())
        settings->setAutoupdate(QStringLiteral("true"));
    // Written again at every start, so the entry follows the program when it moves.
    if (settings->autostart() == QLatin1String("true"))
        GlobalAutorun::enable();
    else
        GlobalAutorun::disable();
}

void MainWindow::showSettings()
{
    m_settingsDialog->show();
    // Opened from the tray, the dialog would otherwise stay behind the window in front.
    m_settingsDialog->raise();
    m_settingsDialog->activateWindow();
    m_settingsDialog->setFocus(Qt::OtherFocusReason);
}

void MainWindow::help()
{
    WebBrowser::open(QUrl(m_service->baseUrl() + QStringLiteral("/help")));
}

void MainWindow::showHistory()
{
    if (!m_historyWindow)
        m_historyWindow = new HistoryWindow(UploadHistory::instance());
    m_historyWindow->show();
    m_historyWindow->raise();
    m_historyWindow->activateWindow();
}

void MainWindow::penBtn_clicked()
{
    selectTool(LayerManager::Pen);
}

void MainWindow::lineBtn_clicked()
{
    selectTool(LayerManager::Line);
}

void MainWindow::shapeBtn_clicked()
{
    selectTool(LayerManager::Shape);
}

void MainWindow::textBtn_clicked()
{
    selectTool(LayerManager::Text);
}

void MainWindow::cropBtn_clicked()
{
    selectTool(LayerManager::Crop);
}

void MainWindow::cropCancelBtn_clicked()
{
    cancelCrop();
}

void MainWindow::undoBtn_clicked()
{
    undo();
}

void MainWindow::redoBtn_clicked()
{
    redo();
}

void MainWindow::toolsPanel_clicked()
{
    togglePanel();
}

void MainWindow::start_upload()
{
    // The finish button is Escape on the screen.
    leave(Leave::Upload);
}

void MainWindow::captureScreen()
{
    m_capture->startCapture(CaptureKind::Screen);
}

void MainWindow::captureRegion()
{
    m_capture->startCapture(CaptureKind::Region);
}

void MainWindow::globalKey_pressed(quint32 nativeKey, quint32 nativeMods)
{
    if (const std::optional<CaptureKind> kind = m_hotKeys.captureFor(nativeKey, nativeMods))
        requestCapture(*kind);
}

void MainWindow::requestCapture(CaptureKind kind)
{
    m_capture->requestCapture(kind);
}

void MainWindow::startCapture(CaptureKind kind)
{
    m_capture->startCapture(kind);
}

void MainWindow::ongetversion(int version)
{
    m_updateCheck->versionReported(version);
}

void MainWindow::start_update()
{
    m_updateCheck->startUpdate();
}

void MainWindow::changeEvent(QEvent* event)
{
    EditorWindow::changeEvent(event);
    if (event->type() == QEvent::LanguageChange && m_tray)
        m_tray->retranslate();
}
