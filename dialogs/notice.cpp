#include "notice.h"

#include "servicereply.h"

#include <QCoreApplication>

QString Notice::title()
{
    return QStringLiteral("Kerbo");
}

QMessageBox* Notice::create(QMessageBox::Icon icon, const QString& headline, const QString& details,
                            QWidget* parent)
{
    auto* box = new QMessageBox(icon, title(), headline, QMessageBox::Ok, parent);
    box->setInformativeText(details);
    box->setAttribute(Qt::WA_DeleteOnClose);
    // Message boxes are application modal by default, which would lock the tray menu and the
    // editor while a report waits for the user.
    if (!parent)
        box->setWindowModality(Qt::NonModal);
    return box;
}

QMessageBox* Notice::show(QMessageBox::Icon icon, const QString& headline, const QString& details,
                          QWidget* parent)
{
    QMessageBox* box = create(icon, headline, details, parent);
    if (parent) {
        box->open();
    } else {
        box->show();
        box->raise();
        box->activateWindow();
    }
    return box;
}

QString Notice::failure(const ServiceReply* reply, const QString& message, const QString& fallback)
{
    if (message.isEmpty())
        return fallback;
    if (reply && reply->messageFromService())
        return QCoreApplication::translate("Notice", "The service said: %1").arg(message);
    return message;
}
