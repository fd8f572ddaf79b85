// SPDX-License-Identifier: GPL-3.0-or-later
#include "graphicalsession.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

#include <cstdio>
#include <cstdlib>

namespace {

// The handler that the latest guard displaced. A Qt message handler is a plain function with no
// state of its own, so the guard leaves it here for forwarding.
QtMessageHandler s_forwardTo = nullptr;
QByteArray s_unreachable;

QString unreachableText()
{
    // Both values go in with one arg() call, so a "%2" inside DISPLAY is not taken for a
    // placeholder.
    return QCoreApplication::translate("GraphicalSession",
                                       "Kerbo needs a graphical session, and it could not open "
                                       "the desktop's display (DISPLAY=\"%1\", "
                                       "WAYLAND_DISPLAY=\"%2\").")
        .arg(qEnvironmentVariable("DISPLAY"), qEnvironmentVariable("WAYLAND_DISPLAY"));
}

void endWithoutDisplay(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // Debug output, warnings and critical messages pass through unchanged; only a fatal one, after
    // which Qt would abort, ends the program here.
    if (type != QtFatalMsg) {
        s_forwardTo(type, context, message);
        return;
    }
    // Filled already if prepareReport() ran; otherwise the text is made now, untranslated when no
    // application object exists.
    if (s_unreachable.isEmpty())
        s_unreachable = unreachableText().toLocal8Bit();
    std::fprintf(stderr, "%s\n", s_unreachable.constData());
    // _Exit() runs no destructors or exit handlers and need not flush streams, so the message is
    // pushed out first.
    std::fflush(stderr);
    // Nothing has been built yet that would need to be taken down.
    std::_Exit(GraphicalSession::missingExitCode);
}

} // namespace

bool GraphicalSession::named()
{
    // A variable that is set but empty counts as missing: DISPLAY="" alone gives false.
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) {
        if (!qEnvironmentVariableIsEmpty(name))
            return true;
    }
    return false;
}

void GraphicalSession::reportMissing()
{
    const QString text = QCoreApplication::translate(
        "GraphicalSession",
        "Kerbo needs a graphical session (an X11 or Wayland desktop), and there is none here: "
        "neither DISPLAY nor WAYLAND_DISPLAY is set. Start Kerbo from the desktop, or in a "
        "terminal of the desktop.");
    std::fprintf(stderr, "%s\n", qPrintable(text));
}

void GraphicalSession::prepareReport()
{
    s_unreachable = unreachableText().toLocal8Bit();
}

GraphicalSession::Guard::Guard()
{
    m_previous = qInstallMessageHandler(endWithoutDisplay);
    s_forwardTo = m_previous;
}

GraphicalSession::Guard::~Guard()
{
    release();
}

void GraphicalSession::Guard::release()
{
    // The destructor calls this again after an explicit release(); without the flag, that second
    // call would displace any handler installed in between.
    if (!m_active)
        return;
    m_active = false;
    qInstallMessageHandler(m_previous);
}
