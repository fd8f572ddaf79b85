// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMessageBox>

class ServiceReply;

// Kerbo's message boxes, all in one style: titled "Kerbo", with the icon of their kind
// (Information, Warning, Critical), a headline that says what happened and, below it, the
// details. A box is shown and left to the user: it does not block the caller in a nested
// event loop, so network replies and hot keys keep flowing while it is open, and it frees
// itself when closed.
class Notice
{
public:
    // The window title of every box.
    static QString title();

    // A box not yet shown, for a caller that adds buttons of its own.
    static QMessageBox* create(QMessageBox::Icon icon, const QString& headline,
                               const QString& details = QString(), QWidget* parent = nullptr);
    // With a parent the box is modal to that window only; without one it blocks nothing.
    static QMessageBox* show(QMessageBox::Icon icon, const QString& headline,
                             const QString& details = QString(), QWidget* parent = nullptr);

    // What the user reads of a failed request: the service's own words behind a lead-in that
    // says whose words they are, Kerbo's own (a failed transfer) as they are, and fallback
    // when there are none.
    static QString failure(const ServiceReply* reply, const QString& message,
                           const QString& fallback);
};
