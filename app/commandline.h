#pragma once

#include <QString>
#include <QStringList>

// What Kerbo's command line asks for. Parsed before the application object exists, so that
// --version and --help work without a display.
struct CommandLine
{
    enum class Action { Run, PrintVersion, PrintHelp, Error };

    Action action = Action::Run;
    // The text to print: the usage for PrintHelp, the message and usage for Error.
    QString text;

    static CommandLine parse(const QStringList& arguments);
};
