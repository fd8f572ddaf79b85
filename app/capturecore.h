// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "capturekind.h"
#include "editorwindow.h"

#include <QObject>
#include <QPointer>
#include <QScreen>

#include <functional>

class SettingsDialog;
class UploadDialog;

// One capture, from the request to the hand-over: finds the screen it covers, asks the
// platform for that screen's picture (or for the window the user picks), puts the picture into
// the editor with the capture's tool and crop, and hands the finished picture to the upload
// dialog. The order and timing of these steps live here and nowhere else.
class CaptureCore : public QObject
{
    Q_OBJECT

public:
    CaptureCore(EditorWindow* editor, UploadDialog* uploadDialog, SettingsDialog* settingsDialog,
                QObject* parent = nullptr);

    // A capture asked for from outside the editor, by a hot key or over the session bus: dropped
    // while the user works in a dialog; while the editor is open it comes to the front instead.
    void requestCapture(CaptureKind kind);
    // A capture asked for from the tray menu or the command line: it runs whatever dialog is
    // open; an open editor comes to the front as it is instead, since a grab would picture it.
    void startCapture(CaptureKind kind);

    // Hides the editor and gives its picture to the upload dialog on the capture's screen.
    void handOver(EditorWindow::Leave leave);

private:
    void captureScreen(EditorWindow::Start start);
    void captureWindow();
    // Asks the desktop for the picture (the screen, or a window the user picks in the
    // desktop's dialog), then opens the editor with it on that screen. crop gives the window's
    // rectangle in the editor's pixels, from the picture.
    void editOnceGrabbed(bool pickWindow, QScreen* screen, EditorWindow::Start start,
                         const std::function<QRect(const QPixmap&)>& crop);
    QScreen* captureScreenOrPrimary() const;

    EditorWindow* m_editor;
    UploadDialog* m_uploadDialog;
    SettingsDialog* m_settingsDialog;
    // The screen the current capture covers: the one under the pointer, or the one that holds
    // the window in front.
    QPointer<QScreen> m_screen;
};
