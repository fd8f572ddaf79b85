// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMainWindow>
#include <QTimer>

#include <optional>

#include "layermanager.h"

class QPushButton;
class QScreen;
class StylePanel;

namespace Ui {
class MainWindow;
}

// The editor: a borderless window that covers the screen of a capture while the user annotates
// it, and is hidden at all other times. It shows the picture on the canvas with the tool and
// the crop the capture starts with, turns tool buttons and keys into calls on the canvas and
// keeps the buttons in step with the canvas state; the canvas itself does all drawing.
class EditorWindow : public QMainWindow
{
    Q_OBJECT

public:
    // How a capture starts: the whole screen with the pen, a region to crop, or a window whose
    // rectangle is preset as the crop.
    enum class Start { Screen, Region, Window };
    // What the user asked for on leaving the editor: the upload dialog with its log-in
    // (Escape, or the finish button), or the upload at once (Shift+Escape).
    enum class Leave { Upload, QuickUpload };
    // How long the hidden editor keeps its window after a capture, for the next one.
    static constexpr int WindowKeptMs = 5000;

    explicit EditorWindow(QWidget* parent = nullptr);
    ~EditorWindow() override;

    // Puts the picture (in the screen's device pixels) on the canvas and brings the editor up
    // full screen over `screen`, the primary one when it is null. `crop` is the window's
    // rectangle in the canvas's logical pixels, for Start::Window only.
    void edit(const QPixmap& picture, QScreen* screen, Start start, const QRect& crop = QRect());
    // Hides the editor and gives the finished picture: every annotation flattened, the crop
    // applied. The canvas keeps the picture, its annotations and its steps until release(), so
    // that resume() can bring them back.
    QPixmap finish();
    // Shows the editor again over `screen` as finish() left it.
    void resume(QScreen* screen);
    // The canvas lets go of everything the size of the screen until the next capture; the
    // window lets go of its buffer a few seconds later, unless a capture comes first.
    void release();
    // Whether the picture carries annotations of the user's.
    bool hasAnnotations() const;
    // Brings the editor, as it is, in front of every other window.
    void present();

signals:
    // Escape, with any modifiers, once it is let go: the user is done with the picture.
    void leaveRequested(EditorWindow::Leave leave);

protected:
    // Builds the form on the window and readies the editor; once, before the first capture.
    void buildEditor();
    Ui::MainWindow* form() const { return m_ui; }

    void selectTool(LayerManager::State state);
    void cancelCrop();
    void undo();
    void redo();
    // Leaves the editor as Escape does.
    void leave(Leave leave);
    // Collapses the tool panel to a handle at the top of the screen, or unfolds it again.
    void togglePanel();

    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // Sets the form's texts again after a change of language.
    void changeEvent(QEvent* event) override;

private:
    void fitToScreen(QScreen* screen);
    void showOn(QScreen* screen);
    // Runs the editor's key table; returns whether the key was one of its keys.
    bool handleEditorKey(QKeyEvent* event);
    // The release of the Escape that asked to leave; returns whether it was one.
    bool handleEditorKeyRelease(QKeyEvent* event);
    // A key pressed in a note being typed in: the tool keys, Escape and Shift+Escape leave
    // the note and act as on the canvas; every other key is the text's.
    bool handleNoteKey(QKeyEvent* event);
    // Whether a press at `pos` (panel coordinates) is on the panel's handle, the tab below it.
    static bool isOnPanelHandle(const QPoint& pos);
    QPushButton* toolButton(LayerManager::State state) const;
    // The tool of a one-letter key (P pen, A arrow, R rectangle, T note, S select, C crop, L line,
    // E ellipse, F filled rectangle, N marker, X pixelate, B redaction box).
    static std::optional<LayerManager::State> letterTool(int key);
    void enableToolButtons();
    bool cropInForce() const;
    void updateCropCancelBtn();
    void moveToolsPanel(int dy);

    Ui::MainWindow* m_ui = nullptr;
    StylePanel* m_stylePanel = nullptr;
    bool m_built = false;
    // Gives the hidden editor's window back once no capture came for a while after the last.
    QTimer m_windowKept;
    // Escape went down: the editor is left when it comes up, so that its repeats while it is
    // held stay in the editor rather than reaching the window below.
    std::optional<Leave> m_leaving;
};
