#include "notice.h"

QMessageBox* Notice::show(QMessageBox::Icon icon, const QString& title, const QString& text,
                          QWidget* parent)
{
    auto* box = new QMessageBox(icon, title, text, QMessageBox::Ok, parent);
    box->setAttribute(Qt::WA_DeleteOnClose);
    if (parent)
        box->open();
    else
        box->show();
    return box;
}
