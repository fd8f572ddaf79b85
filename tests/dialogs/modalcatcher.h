// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

#include <functional>

// Answers the modal windows that a dialog under test opens: every message box is recorded and
// closed with OK, and a file dialog is handed to the answer the test gave. Modal windows run
// their own event loop, so they are found by polling from a timer inside it.
class ModalCatcher
{
public:
    struct Message
    {
        QMessageBox::Icon icon;
        QString title;
        // The headline, and the details below it.
        QString text;
        QString details;
        QPointer<QWidget> parent;
    };

    ModalCatcher()
    {
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { answer(); });
        m_timer.start();
    }

    QList<Message> messages;

    // Types path as the chosen name and accepts, as a user would. The name field keeps its
    // text while it has the focus (a file dialog does not overwrite what the user may be
    // typing), and whether it has the focus yet depends on the window system: it is taken
    // away first, so the choice holds every time.
    static void choose(QFileDialog* dialog, const QString& path)
    {
        if (QWidget* focused = dialog->focusWidget())
            focused->clearFocus();
        dialog->selectFile(path);
        static_cast<QDialog*>(dialog)->accept();
    }

    // Called once with each file dialog that opens; it must accept or reject the dialog.
    std::function<void(QFileDialog*)> onFileDialog = [](QFileDialog* dialog) { dialog->reject(); };
    int fileDialogs = 0;

private:
    void answer()
    {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (!widget->isVisible())
                continue;
            if (auto* box = qobject_cast<QMessageBox*>(widget)) {
                messages.append({box->icon(), box->windowTitle(), box->text(),
                                 box->informativeText(), box->parentWidget()});
                box->button(QMessageBox::Ok) ? box->button(QMessageBox::Ok)->click()
                                             : box->reject();
            } else if (auto* dialog = qobject_cast<QFileDialog*>(widget)) {
                ++fileDialogs;
                onFileDialog(dialog);
                if (dialog->isVisible())
                    dialog->reject();
            }
        }
    }

    QTimer m_timer;
};
