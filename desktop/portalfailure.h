// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>

class QDBusError;

// What the user reads when the desktop portal gives no picture: what happened, and what to do
// about it on the desktop at hand. Each text is whole sentences, for the details of the
// "could not take a screenshot" message.
class PortalFailure
{
    Q_DECLARE_TR_FUNCTIONS(PortalFailure)

public:
    // The desktop families whose portals fail in ways of their own.
    enum class Desktop { Gnome, Kde, Wlroots, Other };

    PortalFailure() = delete;

    // The portal is not on the session bus, or offers no Screenshot interface.
    static QString noPortal();
    // The bus refused the request itself.
    static QString requestFailed(const QDBusError& error);
    // No answer within the time a request may take; interactive: the desktop's dialog showed.
    static QString noAnswer(Desktop desktop, bool interactive);
    // The portal answered "cancelled" to a request that asked the user nothing.
    static QString cancelledUnasked(Desktop desktop);
    // The portal answered with a failure: why, as far as Kerbo can tell, and what to do.
    static QString failed(Desktop desktop, bool interactive);
    // The portal named a picture Kerbo cannot read.
    static QString unreadable(const QString& path, const QString& reason);

    // The file the wlroots portal writes every picture to.
    static QString wlrootsOutputFile();
    // Whether the user once answered Deny to the portal's own question, for programs outside a
    // sandbox, whether Kerbo may take screenshots: it refuses every later one without asking.
    static bool deniedBefore();

private:
    // Which backend the desktop needs for its screenshots.
    static QString installHint(Desktop desktop);
};
