// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform.h"
#include "portalfailure.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QVariantMap>

// One request to the desktop portal's Screenshot interface (org.freedesktop.portal.Screenshot),
// the only way a Wayland program gets the screen's pixels. The portal answers on a request
// object with the address of a file the desktop wrote; the picture is read from it, and the file
// is removed when it was written for the request. One request runs at a time: another asked for
// meanwhile is dropped, as a second hot key press would be.
class PortalScreenshot : public QObject
{
    Q_OBJECT

public:
    // interactive: the desktop's own dialog lets the user choose (a window, an area); else the
    // whole desktop, without a question where the desktop allows that. A failure is told in
    // the words for that desktop.
    static void take(bool interactive, PortalFailure::Desktop desktop, QObject* context,
                     Platform::Ready ready);
    // How long a request without a dialog may take before it counts as unanswered; 0 brings
    // back the default.
    static void setTimeoutForTesting(int milliseconds);

private slots:
    void onResponse(uint code, const QVariantMap& results);

private:
    PortalScreenshot(bool interactive, PortalFailure::Desktop desktop, QObject* context,
                     Platform::Ready ready);
    ~PortalScreenshot() override;

    bool start();
    void fail(const QString& error);
    void finish(const Platform::Grab& result);

    const bool m_interactive;
    const PortalFailure::Desktop m_desktop;
    QPointer<QObject> m_context;
    Platform::Ready m_ready;
    QString m_requestPath;
    // When the request went out: a file the portal names that is older is not the portal's.
    QDateTime m_requested;
    QTimer m_timeout;
    bool m_finished = false;
};
