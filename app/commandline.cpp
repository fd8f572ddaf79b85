// SPDX-License-Identifier: GPL-3.0-or-later
#include "commandline.h"

#include <QCommandLineParser>
#include <QCoreApplication>

namespace {

// Turns the argument list into one CommandLine value; printing, exiting and starting a capture are
// left to the caller. The checks run in a fixed order and the first that applies decides: parse
// errors, stray arguments, help, version, then the capture. captureName() holds the spelling that
// parse() compares with, going through this array, so a new kind needs an entry here, a case there
// and a place in the help texts.
constexpr CaptureKind kCaptures[] = {CaptureKind::Screen, CaptureKind::Region, CaptureKind::Window};

void describe(QCommandLineParser& parser)
{
    parser.setApplicationDescription(QCoreApplication::translate(
        "CommandLine",
        "Kerbo captures the screen, a region or the window in front, lets you annotate "
        "the picture and uploads it.\n"
        "With --capture, the Kerbo that already runs in this session starts that capture, or a "
        "new one starts with it; a desktop's own shortcuts can run these commands."));
}

} // namespace

QString CommandLine::captureName(CaptureKind kind)
{
    switch (kind) {
    case CaptureKind::Screen:
        return QStringLiteral("screen");
    case CaptureKind::Region:
        return QStringLiteral("region");
    case CaptureKind::Window:
        return QStringLiteral("window");
    }
    // Reached only by a value outside the enumeration.
    return QString();
}

CommandLine CommandLine::parse(const QStringList& arguments)
{
    QCommandLineParser parser;
    describe(parser);
    const QCommandLineOption help(
        {QStringLiteral("h"), QStringLiteral("help")},
        QCoreApplication::translate("CommandLine", "Show this help and exit."));
    const QCommandLineOption version(
        QStringLiteral("version"),
        QCoreApplication::translate("CommandLine", "Print the version number and exit."));
    const QCommandLineOption capture(
        QStringLiteral("capture"),
        QCoreApplication::translate("CommandLine",
                                    "Capture the whole screen, a region or the window in front."),
        QStringLiteral("screen|region|window"));
    parser.addOption(help);
    parser.addOption(version);
    parser.addOption(capture);

    CommandLine result;
    // The usage line names the program by the path it was called by (or "<executable_name>"
    // without an application object): name it as the user would type it instead.
    const auto usage = [&] {
        // The part after the last slash: "/usr/bin/kerbo" gives "kerbo", and a name without a
        // slash stays whole.
        const QString program = arguments.isEmpty()
                                    ? QStringLiteral("Kerbo")
                                    : arguments.first().section(QLatin1Char('/'), -1);
        QString text = parser.helpText();
        const QString called = QCoreApplication::instance() ? QCoreApplication::arguments().value(0)
                                                            : QStringLiteral("<executable_name>");
        // Only the first occurrence is replaced, since the usage line opens the help text. An
        // empty name would be found at 0 and put the program's name before the whole text.
        if (const qsizetype at = text.indexOf(called); at >= 0 && !called.isEmpty())
            text.replace(at, called.size(), program);
        return text;
    };
    // Builds on usage(), so it lists the options only once they have been added to the parser.
    const auto fail = [&](const QString& message) {
        result.action = Action::Error;
        result.text = message + QLatin1Char('\n') + usage();
        return result;
    };
    // parse() reports a failure through its result, where process() would print the message and
    // end the program itself.
    if (!parser.parse(arguments))
        return fail(parser.errorText());
    // Tested before the help option, so "--help extra" is an error too.
    if (!parser.positionalArguments().isEmpty())
        return fail(QCoreApplication::translate("CommandLine", "Unexpected argument '%1'.")
                        .arg(parser.positionalArguments().first()));
    // Help wins over --version, and with either one a --capture value is not looked at.
    if (parser.isSet(help)) {
        result.action = Action::PrintHelp;
        result.text = usage();
        return result;
    }
    if (parser.isSet(version)) {
        result.action = Action::PrintVersion;
        return result;
    }
    if (parser.isSet(capture)) {
        const QStringList values = parser.values(capture);
        // Repeats count even when they agree: "--capture screen --capture screen" is refused.
        if (values.size() > 1)
            return fail(
                QCoreApplication::translate("CommandLine", "Only one --capture at a time."));
        // The comparison is exact, so "Screen" matches nothing, leaves the capture empty and ends
        // in the error below.
        for (CaptureKind kind : kCaptures) {
            if (values.first() == captureName(kind))
                result.capture = kind;
        }
        if (!result.capture)
            return fail(QCoreApplication::translate(
                            "CommandLine", "Unknown capture '%1': use screen, region or window.")
                            .arg(values.first()));
    }
    return result;
}
