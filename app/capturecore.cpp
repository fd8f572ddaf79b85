// SPDX-License-Identifier: GPL-3.0-or-later
#include "capturecore.h"

#include "freememory.h"
#include "globalwindow.h"
#include "notice.h"
#include "platform.h"
#include "screens.h"
#include "settingsdialog.h"
#include "uploaddialog.h"

#include <QApplication>
#include <QGuiApplication>

namespace {

// Whether the grab brought a picture; tells the user when the desktop failed to give one.
bool grabbed(const Platform::Grab& grab)
{
    if (grab.cancelled)
        return false;
    if (!grab.error.isEmpty()) {
        Notice::show(
            QMessageBox::Warning,
            QCoreApplication::translate("MainWindow", "Kerbo could not take a screenshot."),
            grab.error);
        return false;
    }
    return true;
}

} // namespace

CaptureCore::CaptureCore(EditorWindow* editor, UploadDialog* uploadDialog,
                         SettingsDialog* settingsDialog, QObject* parent)
    : QObject(parent)
    , m_editor(editor)
    , m_uploadDialog(uploadDialog)
    , m_settingsDialog(settingsDialog)
{
    connect(m_editor, &EditorWindow::leaveRequested, this, &CaptureCore::handOver);
    connect(m_uploadDialog, &UploadDialog::backToEditorRequested, this,
            [this] { m_editor->resume(captureScreenOrPrimary()); });
    // The capture is over once the dialog has let go of its picture, unless the user went back
    // to the editor (or a new capture began meanwhile).
    connect(m_uploadDialog, &UploadDialog::screenshotReleased, this, [this] {
        if (!m_editor->isVisible())
            m_editor->release();
        FreeMemory::returnToSystem();
    });
}

void CaptureCore::requestCapture(CaptureKind kind)
{
    // While the user works in the editor or a dialog a hot key must not throw the picture
    // (or what was typed) away.
    // Nor while a modal window such as Save as is open: the editor would cover it and take no
    // input, leaving the user in front of a frozen screen.
    if (m_editor->isActiveWindow() || m_settingsDialog->isActiveWindow() ||
        m_uploadDialog->isActiveWindow() || QApplication::activeModalWidget())
        return;
    startCapture(kind);
}

void CaptureCore::startCapture(CaptureKind kind)
{
    // A grab now would picture the editor itself, and a new picture would throw the user's
    // annotations away: the editor comes to the front as it is instead.
    if (m_editor->isVisible()) {
        m_editor->present();
        return;
    }
    switch (kind) {
    case CaptureKind::Screen:
        captureScreen(EditorWindow::Start::Screen);
        break;
    case CaptureKind::Region:
        captureScreen(EditorWindow::Start::Region);
        break;
    case CaptureKind::Window:
        captureWindow();
        break;
    }
}

void CaptureCore::captureScreen(EditorWindow::Start start)
{
    editOnceGrabbed(false, Screens::underPointer(), start, [](const QPixmap&) { return QRect(); });
}

void CaptureCore::captureWindow()
{
    // Asked before the editor covers the screen and becomes the window in front itself. The
    // desktop gives the window in device pixels; the crop is in the editor's logical ones, on
    // the screen that holds most of the window.
    const QRect window = GlobalWindow::windowRect(GlobalWindow::foregroundWindow());
    if (window.isNull() && Platform::instance()->canPickWindow()) {
        // The desktop does not say where its window in front is: the user picks it in the
        // desktop's own dialog, and the picture is that window, preset as the crop.
        editOnceGrabbed(true, Screens::underPointer(), EditorWindow::Start::Window,
                        [](const QPixmap& picture) {
                            // The crop keeps what lies inside the rectangle's border line: the
                            // line runs just outside the picture, which the canvas shows at its
                            // top left corner, one pixel beyond each of its edges.
                            const QSize size = picture.deviceIndependentSize().toSize();
                            return QRect(QPoint(-1, -1), QPoint(size.width(), size.height()));
                        });
        return;
    }
    QScreen* screen = window.isNull() ? Screens::underPointer() : Screens::holding(window);
    // The crop keeps what lies inside its border line: one logical pixel before the window's
    // first column and row, where the desktop keeps the whole window.
    const int edge = Platform::instance()->cropsWholeWindow() ? 1 : 0;
    editOnceGrabbed(false, screen, EditorWindow::Start::Window,
                    [this, window, edge](const QPixmap&) {
                        const QRect crop = Screens::toLogical(m_screen, window);
                        return crop.isNull() ? crop : crop.adjusted(-edge, -edge, 0, 0);
                    });
}

void CaptureCore::editOnceGrabbed(bool pickWindow, QScreen* screen, EditorWindow::Start start,
                                  const std::function<QRect(const QPixmap&)>& crop)
{
    const QPointer<QScreen> target = screen;
    const auto edit = [this, target, start, crop](const Platform::Grab& grab) {
        if (!grabbed(grab))
            return;
        m_screen = target;
        m_editor->edit(grab.picture, captureScreenOrPrimary(), start, crop(grab.picture));
    };
    if (pickWindow)
        Platform::instance()->grabPickedWindow(screen, this, edit);
    else
        Platform::instance()->grabScreen(screen, this, edit);
}

QScreen* CaptureCore::captureScreenOrPrimary() const
{
    return m_screen ? m_screen.data() : QGuiApplication::primaryScreen();
}

void CaptureCore::handOver(EditorWindow::Leave leave)
{
    const QPixmap picture = m_editor->finish();
    // Nothing chosen (a region capture left before a region was dragged): back to the tray.
    if (picture.isNull()) {
        m_editor->release();
        FreeMemory::returnToSystem();
        return;
    }
    m_uploadDialog->setScreenshot(picture, m_editor->hasAnnotations());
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
    switch (leave) {
    case EditorWindow::Leave::Upload:
        m_uploadDialog->startUpload();
        break;
    case EditorWindow::Leave::QuickUpload:
        m_uploadDialog->quickUpload();
        break;
    }
}
