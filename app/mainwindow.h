// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "capturehotkeys.h"
#include "capturekind.h"
#include "editorwindow.h"

class CaptureCore;
class HistoryWindow;
class KerboService;
class ReachNotice;
class SettingsDialog;
class StartWindows;
class Tray;
class UpdateCheck;
class UploadDialog;

// Kerbo's shell: the editor window, and the one object that lives for the whole run. It makes
// the dialogs, the tray, the capture core, the hot keys and the update check, applies the
// first start's defaults, and turns the tray's entries, the tool buttons and hot-key presses
// into calls on them. Each of those jobs is done in its own class.
class MainWindow : public EditorWindow
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    // A capture asked for from outside the editor, by a hot key or over the session bus: dropped
    // while the user works in a dialog; while the editor is open it comes to the front instead.
    void requestCapture(CaptureKind kind);
    // The capture this Kerbo was started for: it runs even over the first start's settings.
    void startCapture(CaptureKind kind);

public slots:
    void showSettings();

protected:
    void changeEvent(QEvent* event) override;

private slots:
    void help();
    void showHistory();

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
    void checkFirstRun();
    void setupEditor();
    void registerHotKeys();

    UploadDialog* m_uploadDialog = nullptr;
    SettingsDialog* m_settingsDialog = nullptr;
    // Made when the user first asks for it.
    HistoryWindow* m_historyWindow = nullptr;
    KerboService* m_service = nullptr;
    Tray* m_tray = nullptr;
    CaptureCore* m_capture = nullptr;
    CaptureHotKeys m_hotKeys;
    UpdateCheck* m_updateCheck = nullptr;
    ReachNotice* m_reachNotice = nullptr;
    StartWindows* m_startWindows = nullptr;
};
