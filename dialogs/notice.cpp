#include "notice.h"

QMessageBox* Notice::show(QMessageBox::Icon icon, const QString& title, const QString& text,
                          QWidget* parent)
{
    auto* box = new QMessageBox(icon, title, text, QMessageBox::Ok, parent);
    box->setAttribute(Qt::WA_DeleteOnClose);
    if (parent) {
        box->open();
    } else {
        // Message boxes are application modal by default, which would lock the tray menu and
        // the editor while a failure report waits for the user.
        box->setWindowModality(Qt::NonModal);
        box->show();
        box->raise();
        box->activateWindow();
    }
    return box;
}
