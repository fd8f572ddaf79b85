#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "appversion.h"
#include "freememory.h"
#include "globalautorun.h"
#include "globalkeys.h"
#include "globalwindow.h"
#include "kerboservice.h"
#include "kerbosettings.h"
#include "kerboupdate.h"
#include "platform.h"
#include "reachnotice.h"
#include "screens.h"
#include "servicereply.h"
#include "settingsdialog.h"
#include "shortcutsnotice.h"
#include "uploaddialog.h"

#include <kerboconfig.h>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QUrl>

namespace {

// Whether the grab brought a picture; tells the user when the desktop failed to give one.
bool grabbed(const Platform::Grab& grab)
{
    if (grab.cancelled)
        return false;
    if (!grab.error.isEmpty()) {
        auto* box = new QMessageBox(
            QMessageBox::Warning, QStringLiteral("Kerbo"),
            MainWindow::tr("Kerbo could not take a screenshot: %1.").arg(grab.error),
            QMessageBox::Ok);
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->show();
        return false;
    }
    return true;
}

} // namespace

MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent)
    , m_ui(new Ui::MainWindow)
{
    // The icon first: the tray docks it while the editor's form is made.
    createTrayIcon();
    m_ui->setupUi(this);
    // The form names its own icon; the window shows the tray's.
    setWindowIcon(m_trayIconImage);
    m_uploadDialog = new UploadDialog;
    // The capture is over once the dialog has let go of its picture.
    connect(m_uploadDialog, &UploadDialog::screenshotReleased, this, &FreeMemory::returnToSystem);
    m_settingsDialog = new SettingsDialog;
    m_service = KerboService::instance();
    setupEditor();
    registerHotKeys();
    checkFirstRun();
    m_reachNotice = new ReachNotice(this);
    connect(m_reachNotice, &ReachNotice::settingsRequested, this, &MainWindow::showSettings);
    reportReach();
    // The toolkit tells no one when a tray goes away; a look now and then costs one round
    // trip to the X server.
    auto* trayWatch = new QTimer(this);
    connect(trayWatch, &QTimer::timeout, this, &MainWindow::reportReach);
    trayWatch->start(10000);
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
    m_trayIcon->hide();
    // The dialogs go first: they hold the service and the settings store, and closing the
    // modal address dialog sends events to this window, whose event filter needs the form.
    delete m_uploadDialog;
    delete m_settingsDialog;
    delete m_ui;
    m_ui = nullptr;
    delete m_trayIcon;
    delete m_trayMenu;
    delete KerboSettings::instance();
}

void MainWindow::createTrayIcon()
{
    // Trays draw their icons at 16 to 48 pixels, more on a scaled display: a drawn picture for
    // each common size keeps the icon sharp, the drawing rendered large by the build covers the
    // sizes in between and beyond.
    for (int size : {16, 22, 24, 32, 48, 128})
        m_trayIconImage.addFile(QStringLiteral(":/images/kerbo-icon%1x%1.png").arg(size),
                                QSize(size, size));
    m_trayIcon = new QSystemTrayIcon(m_trayIconImage, this);
    m_trayMenu = new QMenu(this);
    m_trayIcon->setIcon(m_trayIconImage);
    m_trayIcon->setToolTip(QStringLiteral("Press Ctrl+Win+D to start"));

    // The capture entries name their fixed hot keys and are not translated.
    m_captureScreenAction = new QAction(QStringLiteral("Capture screen Ctrl+Win+D"), this);
    connect(m_captureScreenAction, &QAction::triggered, this, &MainWindow::captureScreen);
    m_captureRegionAction = new QAction(QStringLiteral("Capture region Ctrl+Win+R"), this);
    connect(m_captureRegionAction, &QAction::triggered, this, &MainWindow::captureRegion);
    m_settingsAction = new QAction(this);
    connect(m_settingsAction, &QAction::triggered, this, &MainWindow::showSettings);
    m_helpAction = new QAction(this);
    connect(m_helpAction, &QAction::triggered, this, &MainWindow::help);
    m_quitAction = new QAction(this);
    // exit() rather than quit(): quit() first asks every window to close, and this one refuses.
    connect(m_quitAction, &QAction::triggered, qApp, [] { QCoreApplication::exit(0); });
    retranslateTrayMenu();

    m_trayMenu->addAction(m_captureScreenAction);
    m_trayMenu->addAction(m_captureRegionAction);
    m_trayMenu->addAction(m_settingsAction);
    m_trayMenu->addAction(m_helpAction);
    m_trayMenu->addSeparator();
    m_trayMenu->addAction(m_quitAction);
    m_trayIcon->setContextMenu(m_trayMenu);

    connect(m_trayIcon, &QSystemTrayIcon::messageClicked, this, &MainWindow::messageClicked);
    connect(m_trayIcon, &QSystemTrayIcon::activated, this, &MainWindow::iconActivated);
    m_trayIcon->show();
}

void MainWindow::retranslateTrayMenu()
{
    m_settingsAction->setText(tr("Settings"));
    m_helpAction->setText(tr("Help"));
    m_quitAction->setText(tr("&Quit"));
    if (m_updateAction)
        m_updateAction->setText(tr("&Update new version"));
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
        m_settingsDialog->show();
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

void MainWindow::setupEditor()
{
    FreeMemory::returnPromptly();
    LayerManager* canvas = m_ui->layerManager;
    fitToScreen();
    canvas->setFocusPolicy(Qt::StrongFocus);
    canvas->setFocus(Qt::OtherFocusReason);
    canvas->installEventFilter(this);
    // The tool panel and every button lie on top of the canvas.
    canvas->lower();
    canvas->show();

    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    // A modal window is marked _NET_WM_STATE_MODAL, and openbox then keeps the tray drawn above
    // the full-screen editor. The editor has no parent to block anyway.
    setWindowModality(Qt::NonModal);
    // The empty status bar would sit below the screen-sized canvas and make the window taller
    // than the screen, spilling onto a monitor below.
    m_ui->statusBar->hide();

    m_ui->penBtn->setEnabled(false);
    m_ui->cropCancelBtn->hide();
    m_ui->toolsPanel->installEventFilter(this);

    connect(m_ui->penBtn, &QPushButton::clicked, this, &MainWindow::penBtn_clicked);
    connect(m_ui->lineBtn, &QPushButton::clicked, this, &MainWindow::lineBtn_clicked);
    connect(m_ui->shapeBtn, &QPushButton::clicked, this, &MainWindow::shapeBtn_clicked);
    connect(m_ui->textBtn, &QPushButton::clicked, this, &MainWindow::textBtn_clicked);
    connect(m_ui->undoBtn, &QPushButton::clicked, this, &MainWindow::undoBtn_clicked);
    connect(m_ui->redoBtn, &QPushButton::clicked, this, &MainWindow::redoBtn_clicked);
    connect(m_ui->cropBtn, &QPushButton::clicked, this, &MainWindow::cropBtn_clicked);
    connect(m_ui->cropCancelBtn, &QPushButton::clicked, this, &MainWindow::cropCancelBtn_clicked);
    connect(m_ui->escButton, &QPushButton::clicked, this, &MainWindow::start_upload);
}

QScreen* MainWindow::captureScreenOrPrimary() const
{
    return m_screen ? m_screen.data() : QGuiApplication::primaryScreen();
}

void MainWindow::fitToScreen()
{
    // Applied again before every capture, so the editor follows a change of resolution while
    // the program sits in the tray, and covers the screen of this capture.
    const QScreen* screen = captureScreenOrPrimary();
    if (!screen)
        return;
    const QSize size = screen->geometry().size();
    m_ui->centralWidget->setFixedSize(size);
    m_ui->layerManager->setFixedSize(size);
    QPushButton* esc = m_ui->escButton;
    esc->move((size.width() - esc->width()) / 2, esc->y());
}

void MainWindow::iconActivated(QSystemTrayIcon::ActivationReason)
{
    // A click on the tray icon starts nothing; the menu opens through the context-menu gesture.
    m_trayIcon->setIcon(m_trayIconImage);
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
    QDesktopServices::openUrl(QUrl(m_service->baseUrl() + QStringLiteral("/help")));
}

void MainWindow::messageClicked() {}

void MainWindow::selectTool(LayerManager::State state, QPushButton* button)
{
    m_ui->layerManager->setState(state);
    enableToolButtons();
    button->setEnabled(false);
    // The cancel button follows the crop, before the canvas takes the keys.
    updateCropCancelBtn();
    m_ui->layerManager->setFocus(Qt::OtherFocusReason);
}

void MainWindow::penBtn_clicked()
{
    selectTool(LayerManager::Pen, m_ui->penBtn);
}

void MainWindow::lineBtn_clicked()
{
    selectTool(LayerManager::Line, m_ui->lineBtn);
}

void MainWindow::shapeBtn_clicked()
{
    selectTool(LayerManager::Shape, m_ui->shapeBtn);
}

void MainWindow::textBtn_clicked()
{
    selectTool(LayerManager::Text, m_ui->textBtn);
}

void MainWindow::cropBtn_clicked()
{
    selectTool(LayerManager::Crop, m_ui->cropBtn);
}

void MainWindow::cropCancelBtn_clicked()
{
    m_ui->layerManager->setState(LayerManager::CropCancel);
    updateCropCancelBtn();
    m_ui->layerManager->setFocus(Qt::OtherFocusReason);
    penBtn_clicked();
}

void MainWindow::undoBtn_clicked()
{
    m_ui->layerManager->undo();
    m_ui->layerManager->setFocus(Qt::OtherFocusReason);
}

void MainWindow::redoBtn_clicked()
{
    m_ui->layerManager->redo();
    m_ui->layerManager->setFocus(Qt::OtherFocusReason);
}

void MainWindow::enableToolButtons()
{
    for (QPushButton* button :
         {m_ui->penBtn, m_ui->lineBtn, m_ui->shapeBtn, m_ui->textBtn, m_ui->cropBtn})
        button->setEnabled(true);
}

bool MainWindow::cropInForce() const
{
    const CropOperation* crop = m_ui->layerManager->cropOperation();
    return crop && crop->isEnabled();
}

void MainWindow::updateCropCancelBtn()
{
    // Shown exactly while a crop is in force and the panel is unfolded, whichever way the crop
    // came (crop button, region or window capture).
    m_ui->cropCancelBtn->setVisible(cropInForce() && m_ui->toolsPanel->y() >= 0);
}

void MainWindow::toolsPanel_clicked()
{
    // Collapsed, the panel sits 20 pixels up with only its lower edge showing as a handle.
    const bool collapsed = m_ui->toolsPanel->y() < 0;
    moveToolsPanel(collapsed ? 20 : -20);
    for (QPushButton* button : {m_ui->penBtn, m_ui->lineBtn, m_ui->shapeBtn, m_ui->textBtn,
                                m_ui->redoBtn, m_ui->undoBtn, m_ui->cropBtn})
        button->setVisible(collapsed);
    updateCropCancelBtn();
}

void MainWindow::moveToolsPanel(int dy)
{
    QLabel* panel = m_ui->toolsPanel;
    panel->move(panel->x(), panel->y() + dy);
}

void MainWindow::captureScreen()
{
    editOnceGrabbed(false, Screens::underPointer(),
                    [this](const QPixmap& picture) { prepareScreenCapture(picture); });
}

void MainWindow::captureRegion()
{
    editOnceGrabbed(false, Screens::underPointer(),
                    [this](const QPixmap& picture) { prepareRegionCapture(picture); });
}

void MainWindow::editOnceGrabbed(bool pickWindow, QScreen* screen,
                                 const std::function<void(const QPixmap&)>& prepare)
{
    const QPointer<QScreen> target = screen;
    const auto edit = [this, target, prepare](const Platform::Grab& grab) {
        if (!grabbed(grab))
            return;
        m_screen = target;
        setCursor(Qt::ArrowCursor);
        prepare(grab.picture);
        showEditor();
    };
    if (pickWindow)
        Platform::instance()->grabPickedWindow(screen, this, edit);
    else
        Platform::instance()->grabScreen(screen, this, edit);
}

void MainWindow::registerHotKeys()
{
    m_modControl = GlobalKeys::nativeModifiers(Qt::ControlModifier);
    m_modWin = GlobalKeys::nativeModifiers(Qt::MetaModifier);
    m_keyScreen = GlobalKeys::nativeKeycode(Qt::Key_D);
    m_keyRegion = GlobalKeys::nativeKeycode(Qt::Key_R);
    m_keyWindow = GlobalKeys::nativeKeycode(Qt::Key_W);
    GlobalKeys* keys = GlobalKeys::instance();
    const Platform* platform = Platform::instance();
    if (platform->desktopOwnsShortcuts()) {
        ShortcutsNotice::showOnce();
        return;
    }
    connect(keys, &GlobalKeys::onkeypressed, this, &MainWindow::globalKey_pressed);
    // A combination another program holds stays unregistered: its capture is still in the
    // tray menu and on the command line, and the user hears which one it is.
    const struct
    {
        quint32 key;
        const char* combination;
        const char* command;
    } hotKeys[] = {{m_keyScreen, "Ctrl+Super+D", "screen"},
                   {m_keyRegion, "Ctrl+Super+R", "region"},
                   {m_keyWindow, "Ctrl+Super+W", "window"}};
    for (const auto& hotKey : hotKeys) {
        const ReachNotice::HotKey named{QString::fromLatin1(hotKey.combination),
                                        QString::fromLatin1(hotKey.command)};
        if (keys->registerHotKey(hotKey.key, m_modWin | m_modControl))
            m_freeHotKeys << named;
        else if (platform->refusedHotKeyIsTaken())
            m_takenHotKeys << named;
    }
}

void MainWindow::reportReach()
{
    // Where the desktop owns the keys (Wayland), the note on binding them says how to reach
    // Kerbo, tray or not.
    if (Platform::instance()->desktopOwnsShortcuts())
        return;
    // Without a tray (now or later in the run) the notice is the way to the settings.
    m_reachNotice->report(!QSystemTrayIcon::isSystemTrayAvailable(), m_takenHotKeys, m_freeHotKeys);
}

void MainWindow::globalKey_pressed(quint32 nativeKey, quint32 nativeMods)
{
    if (nativeMods != (m_modWin | m_modControl))
        return;
    if (nativeKey == m_keyScreen)
        requestCapture(CaptureKind::Screen);
    else if (nativeKey == m_keyRegion)
        requestCapture(CaptureKind::Region);
    else if (nativeKey == m_keyWindow)
        requestCapture(CaptureKind::Window);
}

void MainWindow::requestCapture(CaptureKind kind)
{
    // While the user works in the editor or a dialog a hot key must not throw the picture
    // (or what was typed) away.
    // Nor while a modal window such as Save as is open: the editor would cover it and take no
    // input, leaving the user in front of a frozen screen.
    if (isActiveWindow() || m_settingsDialog->isActiveWindow() ||
        m_uploadDialog->isActiveWindow() || QApplication::activeModalWidget())
        return;
    startCapture(kind);
}

void MainWindow::startCapture(CaptureKind kind)
{
    switch (kind) {
    case CaptureKind::Screen:
        captureScreen();
        break;
    case CaptureKind::Region:
        captureRegion();
        break;
    case CaptureKind::Window:
        captureWindow();
        break;
    }
}

void MainWindow::captureWindow()
{
    // Asked before the editor covers the screen and becomes the window in front itself. The
    // desktop gives the window in device pixels; the crop is in the editor's logical ones, on
    // the screen that holds most of the window.
    const QRect window = GlobalWindow::windowRect(GlobalWindow::foregroundWindow());
    if (window.isNull() && Platform::instance()->canPickWindow()) {
        // The desktop does not say where its window in front is: the user picks it in the
        // desktop's own dialog, and the picture is that window, preset as the crop.
        editOnceGrabbed(true, Screens::underPointer(), [this](const QPixmap& picture) {
            // The crop keeps what lies inside the rectangle's border line: the line runs just
            // outside the picture, which the canvas shows at its top left corner.
            const QSize size = picture.deviceIndependentSize().toSize();
            prepareWindowCapture(
                picture, QRect(QPoint(-1, -1), QPoint(size.width() - 1, size.height() - 1)));
        });
        return;
    }
    QScreen* screen = window.isNull() ? Screens::underPointer() : Screens::holding(window);
    editOnceGrabbed(false, screen, [this, window](const QPixmap& picture) {
        prepareWindowCapture(picture, Screens::toLogical(m_screen, window));
    });
}

void MainWindow::prepareScreenCapture(const QPixmap& picture)
{
    enableToolButtons();
    m_ui->penBtn->setEnabled(false);
    fitToScreen();
    LayerManager* canvas = m_ui->layerManager;
    canvas->resetLayers(picture);
    canvas->setCropRect(QRect());
    canvas->setState(LayerManager::Pen);
    updateCropCancelBtn();
}

void MainWindow::prepareRegionCapture(const QPixmap& picture)
{
    fitToScreen();
    LayerManager* canvas = m_ui->layerManager;
    canvas->resetLayers(picture);
    canvas->setCropRect(QRect());
    enableToolButtons();
    m_ui->cropBtn->setEnabled(false);
    canvas->setState(LayerManager::Crop);
    updateCropCancelBtn();
}

void MainWindow::prepareWindowCapture(const QPixmap& picture, const QRect& window)
{
    enableToolButtons();
    m_ui->penBtn->setEnabled(false);
    fitToScreen();
    LayerManager* canvas = m_ui->layerManager;
    canvas->resetLayers(picture);
    canvas->setCropRect(window);
    // Crop mode puts the crop in force; the pen then takes over with the window shaded.
    canvas->setState(LayerManager::Crop);
    canvas->setState(LayerManager::Pen);
    updateCropCancelBtn();
}

void MainWindow::showEditor()
{
    // Placed on the capture's screen before it shows, so the window manager makes it full
    // screen there.
    const QPoint origin =
        captureScreenOrPrimary() ? captureScreenOrPrimary()->geometry().topLeft() : QPoint(0, 0);
    move(origin);
    // The editor's window is made anew for each capture: let it start in the normal state, as
    // at the first capture, so that showFullScreen() below is a change the desktop hears of
    // (sway keeps a new window tiled that merely starts out full screen).
    setWindowState(windowState() & ~Qt::WindowFullScreen);
    setVisible(true);
    setFocus(Qt::ActiveWindowFocusReason);
    raise();
    showFullScreen();
    move(origin);
    activateWindow();
}

void MainWindow::start_upload()
{
    showUploadDialog();
}

void MainWindow::showUploadDialog()
{
    setVisible(false);
    // The hidden editor gives its window back: the window's buffer is as large as the screen,
    // and the next capture makes a new one.
    destroy();
    setCursor(Qt::ArrowCursor);
    // Flattens every annotation and applies the crop; the upload dialog takes the picture, and
    // the canvas lets go of the screen grab and its layers until the next capture.
    LayerManager* canvas = m_ui->layerManager;
    m_uploadDialog->setScreenshot(canvas->resultPixmap());
    canvas->releaseLayers();
    // On the screen the user captured on, where the user looks; a place the user gave the
    // dialog on that screen stays.
    QScreen* screen = captureScreenOrPrimary();
    if (screen && m_uploadDialog->screen() != screen) {
        QRect frame = m_uploadDialog->frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        m_uploadDialog->move(frame.topLeft());
    }
    m_uploadDialog->show();
    m_uploadDialog->raise();
    m_uploadDialog->activateWindow();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_ui->toolsPanel && event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        toolsPanel_clicked();
    } else if ((watched == m_ui->layerManager || watched == m_ui->toolsPanel) &&
               event->type() == QEvent::KeyPress) {
        // An editor key stops here: the panel and the canvas's layers do not take keys, so the
        // event would otherwise bubble up to the window and run the same command twice.
        return handleEditorKey(static_cast<QKeyEvent*>(event));
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::keyPressEvent(QKeyEvent* event)
{
    if (!handleEditorKey(event))
        QMainWindow::keyPressEvent(event);
}

bool MainWindow::handleEditorKey(QKeyEvent* event)
{
    // Escape leaves the editor with any modifiers; the tool keys want Ctrl and nothing else,
    // so Ctrl+Shift+Z does nothing.
    if (event->key() == Qt::Key_Escape) {
        showUploadDialog();
        // Shift+Escape uploads at once; Escape with any other modifiers offers the upload.
        if (event->modifiers() == Qt::ShiftModifier)
            m_uploadDialog->quickUpload();
        else
            m_uploadDialog->startUpload();
    } else if (event->modifiers() != Qt::ControlModifier) {
        return false;
    } else {
        switch (event->key()) {
        case Qt::Key_A:
            lineBtn_clicked();
            break;
        case Qt::Key_D:
            penBtn_clicked();
            break;
        case Qt::Key_R:
            shapeBtn_clicked();
            break;
        case Qt::Key_T:
            textBtn_clicked();
            break;
        case Qt::Key_Y:
            redoBtn_clicked();
            break;
        case Qt::Key_Z:
            undoBtn_clicked();
            break;
        default:
            return false;
        }
    }
    event->accept();
    return true;
}

void MainWindow::ongetversion(int version)
{
    if (version <= appVersion())
        return;
    // An installation the user cannot write is never handed over, and its settings stay as
    // they are: the system's package manager updates it.
    if (KerboUpdate::canReplace(KerboUpdate::installDir())) {
        KerboSettings* settings = KerboSettings::instance();
        const QString pending = QStringLiteral("successful_update");
        // The last hand-over did not run to its end.
        if (settings->value(pending) == QLatin1String("false")) {
            settings->remove(pending);
            settings->setAutostart(QStringLiteral("false"));
        }
        if (settings->autoupdate() == QLatin1String("true")) {
            start_update();
            return;
        }
    }
    offerUpdate();
}

void MainWindow::offerUpdate()
{
    // Neither text is translated.
    m_trayIcon->showMessage(QStringLiteral("Kerbo update"),
                            QStringLiteral("New version of Kerbo is availible for update"),
                            QSystemTrayIcon::Information, 110000);
    connect(m_trayIcon, &QSystemTrayIcon::messageClicked, this, &MainWindow::start_update);
    m_updateAction = new QAction(tr("&Update new version"), this);
    connect(m_updateAction, &QAction::triggered, this, &MainWindow::start_update);
    m_trayMenu->addSeparator();
    m_trayMenu->addAction(m_updateAction);
}

void MainWindow::start_update()
{
    const QString dir = KerboUpdate::installDir();
    if (!KerboUpdate::canReplace(dir)) {
        KerboUpdate::showSystemInstallNotice();
        return;
    }
    KerboUpdate::launchUpdater(appVersion(), dir);
    // As the tray's Quit: quit() would first ask this window to close, which it refuses.
    QCoreApplication::exit(0);
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // The editor is left only through Escape or the finish button, never by closing it.
    event->ignore();
}

void MainWindow::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::LanguageChange && m_ui) {
        m_ui->retranslateUi(this);
        retranslateTrayMenu();
    }
}
