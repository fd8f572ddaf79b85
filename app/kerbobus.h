// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "capturekind.h"

#include <QObject>
#include <QString>

#include <optional>

class MainWindow;

// Kerbo on the session bus. The first Kerbo of a session owns the well-known name, the same id
// as its desktop entry, and exports the requests a desktop or a later `Kerbo` may send it; a
// later Kerbo hands its request over and ends, so a session never has two tray icons.
class KerboBus : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kerbo.Kerbo")

public:
    static QString serviceName();
    static QString objectPath();

    enum class Handover { Done, NoKerbo, Failed };
    // Asks the Kerbo that owns the name for a capture, or for its settings without one. NoKerbo
    // when none runs (or the session has no bus); Failed, with the reason in error, when one runs
    // and did not take the request.
    static Handover handOver(std::optional<CaptureKind> capture, QString* error);

    KerboBus();
    ~KerboBus() override;

    // Takes the name and exports the requests; false when another Kerbo holds the name. Without a
    // session bus there is no other Kerbo to find, and no request to take: true.
    bool claim();
    // The window that runs the requests. Requests arrive through the event loop, so none is
    // lost while the window is still being made.
    void setWindow(MainWindow* window) { m_window = window; }

public slots:
    // Each request is taken at once and run from the event loop, so the caller never waits for
    // a capture. The captures are dropped, as a hot key is, while the user works in the editor
    // or a dialog.
    void CaptureScreen();
    void CaptureRegion();
    void CaptureWindow();
    void ShowSettings();

private:
    void later(std::optional<CaptureKind> capture);

    MainWindow* m_window = nullptr;
    bool m_claimed = false;
};
