#pragma once

#include <functional>

#include <QIcon>
#include <QMainWindow>
#include <QPointer>
#include <QScreen>
#include <QSystemTrayIcon>

#include "capturekind.h"
#include "layermanager.h"
#include "reachnotice.h"

class KerboService;
class QAction;
class QMenu;
class QPushButton;
class SettingsDialog;
class UploadDialog;

namespace Ui {
class MainWindow;
}

// The editor window and the tray. Hidden while idle; shown borderless and full screen over the
// screen of the capture while the user annotates it. It turns tray entries, tool buttons and
// keys into calls on the canvas and keeps the tool buttons in step with the canvas state; the
// canvas itself does all drawing.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    // A capture asked for from outside the editor, by a hot key or over the session bus: dropped
    // while the user works in the editor or a dialog.
    void requestCapture(CaptureKind kind);
    // The capture this Kerbo was started for: it runs even over the first start's settings.
    void startCapture(CaptureKind kind);

public slots:
    void showSettings();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private slots:
    void iconActivated(QSystemTrayIcon::ActivationReason reason);
    void help();
    void messageClicked();

    void penBtn_clicked();
    void lineBtn_clicked();
    void shapeBtn_clicked();
    void textBtn_clicked();
    void cropBtn_clicked();
    void cropCancelBtn_clicked();
    void undoBtn_clicked();
    void redoBtn_clicked();
    void toolsPanel_clicked();
    void start_upload();

    void captureScreen();
    void captureRegion();
    void globalKey_pressed(quint32 nativeKey, quint32 nativeMods);

    // The update check: the service's newest version, and the hand-over to the Updater.
    void ongetversion(int version);
    void start_update();

private:
    void createTrayIcon();
    void retranslateTrayMenu();
    void checkFirstRun();
    void setupEditor();
    void fitToScreen();
    QScreen* captureScreenOrPrimary() const;
    void registerHotKeys();
    void reportReach();

    // The capture flows. Each one puts the desktop's picture into the canvas and sets the tool
    // buttons; showEditor() then brings the window up over it.
    void prepareScreenCapture(const QPixmap& picture);
    void prepareRegionCapture(const QPixmap& picture);
    void prepareWindowCapture(const QPixmap& picture, const QRect& window);
    void captureWindow();
    // Asks the desktop for the picture (the screen, or a window the user picks in the desktop's
    // dialog), then runs prepare with it and brings the editor up on that screen.
    void editOnceGrabbed(bool pickWindow, QScreen* screen,
                         const std::function<void(const QPixmap&)>& prepare);
    void showEditor();

    // Runs the editor's key table; returns whether the key was one of its keys.
    bool handleEditorKey(QKeyEvent* event);
    void selectTool(LayerManager::State state, QPushButton* button);
    void enableToolButtons();
    bool cropInForce() const;
    void updateCropCancelBtn();
    void showUploadDialog();
    void moveToolsPanel(int dy);
    void offerUpdate();

    Ui::MainWindow* m_ui = nullptr;
    UploadDialog* m_uploadDialog = nullptr;
    SettingsDialog* m_settingsDialog = nullptr;
    KerboService* m_service = nullptr;
    QAction* m_settingsAction = nullptr;
    QAction* m_captureScreenAction = nullptr;
    QAction* m_captureRegionAction = nullptr;
    QAction* m_helpAction = nullptr;
    QAction* m_quitAction = nullptr;
    // The tray entry that offers a newer version; null until one is offered.
    QAction* m_updateAction = nullptr;
    QSystemTrayIcon* m_trayIcon = nullptr;
    QIcon m_trayIconImage;
    QMenu* m_trayMenu = nullptr;
    // The screen the current capture covers: the one under the pointer, or the one that holds
    // the window in front.
    QPointer<QScreen> m_screen;
    ReachNotice* m_reachNotice = nullptr;
    QList<ReachNotice::HotKey> m_freeHotKeys;
    QList<ReachNotice::HotKey> m_takenHotKeys;
    // The hot keys in GlobalKeys' values: Ctrl+Win+D, R and W.
    quint32 m_modControl = 0;
    quint32 m_modWin = 0;
    quint32 m_keyScreen = 0;
    quint32 m_keyRegion = 0;
    quint32 m_keyWindow = 0;
};
