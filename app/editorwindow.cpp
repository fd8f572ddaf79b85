// SPDX-License-Identifier: GPL-3.0-or-later
#include "editorwindow.h"
#include "ui_mainwindow.h"

#include "annotationlist.h"
#include "cropoperation.h"
#include "editorstyles.h"
#include "freememory.h"
#include "kerbosettings.h"
#include "stylepanel.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>

EditorWindow::EditorWindow(QWidget* parent)
    : QMainWindow(parent)
    , m_ui(new Ui::MainWindow)
{
    // The window's buffer is as large as the screen, and a fresh one costs the next capture
    // the faulting in of every page before its first paint (the larger part of that paint's
    // time on a large screen). A burst of captures reuses the window; in the tray it goes.
    m_windowKept.setSingleShot(true);
    m_windowKept.setInterval(WindowKeptMs);
    connect(&m_windowKept, &QTimer::timeout, this, [this] {
        if (isVisible())
            return;
        destroy();
        FreeMemory::returnToSystem();
    });
}

EditorWindow::~EditorWindow()
{
    delete m_ui;
    m_built = false;
}

void EditorWindow::buildEditor()
{
    m_ui->setupUi(this);
    LayerManager* canvas = m_ui->layerManager;
    fitToScreen(QGuiApplication::primaryScreen());
    canvas->setFocusPolicy(Qt::StrongFocus);
    canvas->setFocus(Qt::OtherFocusReason);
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

    // The colours and widths below the tools, as the user left them.
    EditorStyles::load(*KerboSettings::instance(), canvas);
    m_stylePanel = new StylePanel(canvas, m_ui->centralWidget);
    m_stylePanel->move(m_ui->toolsPanel->x(), m_ui->toolsPanel->geometry().bottom() + 4);
    m_stylePanel->show();
    connect(m_stylePanel, &StylePanel::toolChosen, this, &EditorWindow::selectTool);
    connect(canvas, &LayerManager::s_styleChanged, this,
            [canvas] { EditorStyles::save(*KerboSettings::instance(), *canvas); });

    m_ui->penBtn->setEnabled(false);
    m_ui->cropCancelBtn->hide();
    // The canvas's and the panel's keys and presses come here first, and so do those of a note
    // being typed in, which the canvas makes as it goes.
    qApp->installEventFilter(this);
    m_built = true;
}

void EditorWindow::fitToScreen(QScreen* screen)
{
    // Applied again before every capture, so the editor follows a change of resolution while
    // the program sits in the tray, and covers the screen of this capture.
    if (!screen)
        return;
    const QSize size = screen->geometry().size();
    m_ui->centralWidget->setFixedSize(size);
    m_ui->layerManager->setFixedSize(size);
    QPushButton* esc = m_ui->escButton;
    esc->move((size.width() - esc->width()) / 2, esc->y());
}

void EditorWindow::edit(const QPixmap& picture, QScreen* screen, Start start, const QRect& crop)
{
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    setCursor(Qt::ArrowCursor);
    fitToScreen(screen);
    LayerManager* canvas = m_ui->layerManager;
    canvas->resetLayers(picture);
    canvas->setCropRect(start == Start::Window ? crop : QRect());
    enableToolButtons();
    switch (start) {
    case Start::Screen:
        m_ui->penBtn->setEnabled(false);
        canvas->setState(LayerManager::Pen);
        break;
    case Start::Region:
        m_ui->cropBtn->setEnabled(false);
        canvas->setState(LayerManager::Crop);
        break;
    case Start::Window:
        m_ui->penBtn->setEnabled(false);
        // Crop mode puts the crop in force; the pen then takes over with the window shaded.
        canvas->setState(LayerManager::Crop);
        canvas->setState(LayerManager::Pen);
        break;
    }
    updateCropCancelBtn();
    showOn(screen);
}

void EditorWindow::showOn(QScreen* screen)
{
    m_windowKept.stop();
    // Placed on the capture's screen before it shows, so the window manager makes it full
    // screen there.
    const QPoint origin = screen ? screen->geometry().topLeft() : QPoint(0, 0);
    move(origin);
    // The editor's window may be made anew for this capture: let it start in the normal state,
    // as at the first capture, so that showFullScreen() below is a change the desktop hears of
    // (sway keeps a new window tiled that merely starts out full screen).
    setWindowState(windowState() & ~Qt::WindowFullScreen);
    setVisible(true);
    setFocus(Qt::ActiveWindowFocusReason);
    raise();
    showFullScreen();
    move(origin);
    activateWindow();
}

void EditorWindow::present()
{
    showFullScreen();
    raise();
    activateWindow();
}

QPixmap EditorWindow::finish()
{
    m_leaving.reset();
    setVisible(false);
    setCursor(Qt::ArrowCursor);
    // Flattens every annotation and applies the crop.
    return m_ui->layerManager->resultPixmap();
}

void EditorWindow::resume(QScreen* screen)
{
    if (m_ui->layerManager->layers().isEmpty())
        return;
    showOn(screen ? screen : QGuiApplication::primaryScreen());
    m_ui->layerManager->setFocus(Qt::OtherFocusReason);
}

void EditorWindow::release()
{
    m_ui->layerManager->releaseLayers();
    m_windowKept.start();
}

bool EditorWindow::hasAnnotations() const
{
    const AnnotationList* annotations = m_ui->layerManager->annotations();
    return annotations && !annotations->items().isEmpty();
}

QPushButton* EditorWindow::toolButton(LayerManager::State state) const
{
    switch (state) {
    case LayerManager::Pen:
        return m_ui->penBtn;
    case LayerManager::Line:
        return m_ui->lineBtn;
    case LayerManager::Shape:
        return m_ui->shapeBtn;
    case LayerManager::Text:
        return m_ui->textBtn;
    case LayerManager::Crop:
        return m_ui->cropBtn;
    case LayerManager::Select:
        return m_ui->selectBtn;
    case LayerManager::CropCancel:
    case LayerManager::Pixelate:
    case LayerManager::RedactBox:
    case LayerManager::StraightLine:
    case LayerManager::Ellipse:
    case LayerManager::FilledRectangle:
    case LayerManager::Marker:
        // The tools sit on the style panel, which marks its own.
        break;
    }
    return nullptr;
}

void EditorWindow::selectTool(LayerManager::State state)
{
    m_ui->layerManager->setState(state);
    enableToolButtons();
    if (QPushButton* button = toolButton(state))
        button->setEnabled(false);
    // The cancel button follows the crop, before the canvas takes the keys.
    updateCropCancelBtn();
    m_ui->layerManager->setFocus(Qt::OtherFocusReason);
}

void EditorWindow::cancelCrop()
{
    m_ui->layerManager->setState(LayerManager::CropCancel);
    updateCropCancelBtn();
    m_ui->layerManager->setFocus(Qt::OtherFocusReason);
    selectTool(LayerManager::Pen);
}

void EditorWindow::undo()
{
    m_ui->layerManager->undo();
    m_ui->layerManager->setFocus(Qt::OtherFocusReason);
}

void EditorWindow::redo()
{
    m_ui->layerManager->redo();
    m_ui->layerManager->setFocus(Qt::OtherFocusReason);
}

void EditorWindow::leave(Leave leave)
{
    m_leaving.reset();
    // A note being typed in is put away, as any other way of leaving it would.
    m_ui->layerManager->closeNotes();
    emit leaveRequested(leave);
}

void EditorWindow::enableToolButtons()
{
    for (QPushButton* button : {m_ui->penBtn, m_ui->lineBtn, m_ui->shapeBtn, m_ui->textBtn,
                                m_ui->selectBtn, m_ui->cropBtn})
        button->setEnabled(true);
}

bool EditorWindow::cropInForce() const
{
    const CropOperation* crop = m_ui->layerManager->cropOperation();
    return crop && crop->isEnabled();
}

void EditorWindow::updateCropCancelBtn()
{
    // Shown exactly while a crop is in force and the panel is unfolded, whichever way the crop
    // came (crop button, region or window capture).
    m_ui->cropCancelBtn->setVisible(cropInForce() && m_ui->toolsPanel->y() >= 0);
}

void EditorWindow::togglePanel()
{
    // Collapsed, the panel sits 20 pixels up with only its lower edge showing as a handle.
    const bool collapsed = m_ui->toolsPanel->y() < 0;
    moveToolsPanel(collapsed ? 20 : -20);
    for (QPushButton* button : {m_ui->penBtn, m_ui->lineBtn, m_ui->shapeBtn, m_ui->textBtn,
                                m_ui->selectBtn, m_ui->redoBtn, m_ui->undoBtn, m_ui->cropBtn})
        button->setVisible(collapsed);
    m_stylePanel->setVisible(collapsed);
    updateCropCancelBtn();
}

void EditorWindow::moveToolsPanel(int dy)
{
    QLabel* panel = m_ui->toolsPanel;
    panel->move(panel->x(), panel->y() + dy);
}

bool EditorWindow::isOnPanelHandle(const QPoint& pos)
{
    // The tab that hangs below the bar (x 88 to 152 of the panel's picture), which also stays
    // on screen while the panel is folded away; the bar itself and its buttons fold nothing.
    return QRect(QPoint(88, 24), QPoint(152, 39)).contains(pos);
}

bool EditorWindow::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease &&
        type != QEvent::MouseButtonPress) {
        return QMainWindow::eventFilter(watched, event);
    }
    if (watched == m_ui->toolsPanel && type == QEvent::MouseButtonPress) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton && isOnPanelHandle(mouse->position().toPoint()))
            togglePanel();
    } else if (watched == m_ui->layerManager || watched == m_ui->toolsPanel) {
        // An editor key stops here: the panel and the canvas's layers do not take keys, so the
        // event would otherwise bubble up to the window and run the same command twice.
        auto* key = static_cast<QKeyEvent*>(event);
        if (type == QEvent::KeyPress)
            return handleEditorKey(key);
        if (type == QEvent::KeyRelease)
            return handleEditorKeyRelease(key);
    } else if (type != QEvent::MouseButtonPress && watched->isWidgetType() &&
               m_ui->layerManager->isAncestorOf(static_cast<QWidget*>(watched))) {
        // A note's text area.
        auto* key = static_cast<QKeyEvent*>(event);
        if (type == QEvent::KeyPress)
            return handleNoteKey(key);
        return handleEditorKeyRelease(key);
    }
    return QMainWindow::eventFilter(watched, event);
}

void EditorWindow::keyPressEvent(QKeyEvent* event)
{
    if (!handleEditorKey(event))
        QMainWindow::keyPressEvent(event);
}

void EditorWindow::keyReleaseEvent(QKeyEvent* event)
{
    if (!handleEditorKeyRelease(event))
        QMainWindow::keyReleaseEvent(event);
}

bool EditorWindow::handleNoteKey(QKeyEvent* event)
{
    const Qt::KeyboardModifiers mods = event->modifiers();
    const bool toolKey =
        mods == Qt::ControlModifier && (event->key() == Qt::Key_D || event->key() == Qt::Key_R ||
                                        event->key() == Qt::Key_T || event->key() == Qt::Key_M);
    if (event->key() != Qt::Key_Escape && !toolKey)
        return false;
    m_ui->layerManager->closeNotes();
    m_ui->layerManager->setFocus(Qt::OtherFocusReason);
    return handleEditorKey(event);
}

bool EditorWindow::handleEditorKeyRelease(QKeyEvent* event)
{
    if (event->key() != Qt::Key_Escape || !m_leaving)
        return false;
    event->accept();
    if (!event->isAutoRepeat())
        leave(*m_leaving);
    return true;
}

std::optional<LayerManager::State> EditorWindow::letterTool(int key)
{
    switch (key) {
    case Qt::Key_P:
        return LayerManager::Pen;
    case Qt::Key_A:
        return LayerManager::Line;
    case Qt::Key_R:
        return LayerManager::Shape;
    case Qt::Key_T:
        return LayerManager::Text;
    case Qt::Key_S:
        return LayerManager::Select;
    case Qt::Key_C:
        return LayerManager::Crop;
    case Qt::Key_L:
        return LayerManager::StraightLine;
    case Qt::Key_E:
        return LayerManager::Ellipse;
    case Qt::Key_F:
        return LayerManager::FilledRectangle;
    case Qt::Key_N:
        return LayerManager::Marker;
    case Qt::Key_X:
        return LayerManager::Pixelate;
    case Qt::Key_B:
        return LayerManager::RedactBox;
    default:
        return std::nullopt;
    }
}

bool EditorWindow::handleEditorKey(QKeyEvent* event)
{
    const Qt::KeyboardModifiers mods = event->modifiers();
    if (event->key() == Qt::Key_Escape) {
        // Escape leaves the editor with any modifiers, once it is let go: Shift+Escape uploads
        // at once, Escape with any other modifiers offers the upload. Its repeats do nothing.
        if (!event->isAutoRepeat())
            m_leaving = mods == Qt::ShiftModifier ? Leave::QuickUpload : Leave::Upload;
    } else if (mods == (Qt::ControlModifier | Qt::ShiftModifier) && event->key() == Qt::Key_Z) {
        // The desktop's redo, beside Ctrl+Y.
        redo();
    } else if (mods == Qt::NoModifier || mods == Qt::KeypadModifier) {
        // The one-letter tool keys; a note being typed in keeps its letters (handleNoteKey).
        const std::optional<LayerManager::State> tool = letterTool(event->key());
        if (!tool)
            return false;
        selectTool(*tool);
    } else if (mods != Qt::ControlModifier) {
        // The Ctrl tool keys want Ctrl and nothing else.
        return false;
    } else {
        switch (event->key()) {
        case Qt::Key_A:
            selectTool(LayerManager::Line);
            break;
        case Qt::Key_D:
            selectTool(LayerManager::Pen);
            break;
        case Qt::Key_M:
            selectTool(LayerManager::Select);
            break;
        case Qt::Key_R:
            selectTool(LayerManager::Shape);
            break;
        case Qt::Key_T:
            selectTool(LayerManager::Text);
            break;
        case Qt::Key_Y:
            redo();
            break;
        case Qt::Key_Z:
            undo();
            break;
        default:
            return false;
        }
    }
    event->accept();
    return true;
}

void EditorWindow::closeEvent(QCloseEvent* event)
{
    // The editor is left only through Escape or the finish button, never by closing it.
    event->ignore();
}

void EditorWindow::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::LanguageChange && m_built)
        m_ui->retranslateUi(this);
}
