// SPDX-License-Identifier: GPL-3.0-or-later
#include "notice.h"

#include "servicereply.h"

#include <QCoreApplication>
#include <QIcon>
#include <QLabel>

QString Notice::title()
{
    return QStringLiteral("Kerbo");
}

QMessageBox* Notice::create(QMessageBox::Icon icon, const QString& headline, const QString& details,
                            QWidget* parent)
{
    auto* box = new QMessageBox(icon, title(), headline, QMessageBox::Ok, parent);
    box->setInformativeText(details);
    box->setWindowIcon(QIcon(QStringLiteral(":/images/kerbo-icon16x16.png")));
    // A short headline would make the box as narrow as itself, and the details below it a tall
    // column of a few words a line.
    if (auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel"))) {
        int longest = 0;
        for (const QString& line : details.split(QLatin1Char('\n')))
            longest = qMax(longest, label->fontMetrics().horizontalAdvance(line));
        // Room for the label's own margins, or the last word of the line wraps.
        longest += label->fontMetrics().averageCharWidth() * 2;
        label->setMinimumWidth(qMin(longest, label->fontMetrics().averageCharWidth() * 50));
    }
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
