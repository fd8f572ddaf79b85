// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "capturekind.h"

#include <QString>
#include <QStringList>

#include <optional>

// What Kerbo's command line asks for. Parsed before the application object exists, so that
// --version and --help work without a display.
struct CommandLine
{
    enum class Action { Run, PrintVersion, PrintHelp, Error };

    Action action = Action::Run;
    // --capture: the capture to start, in the Kerbo that runs already or in this one.
    std::optional<CaptureKind> capture;
    // The text to print: the usage for PrintHelp, the message and usage for Error.
    QString text;

    static CommandLine parse(const QStringList& arguments);
    // The --capture value that names kind ("screen", "region", "window").
    static QString captureName(CaptureKind kind);
};
