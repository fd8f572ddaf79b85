#include "commandline.h"

#include <QCommandLineParser>

namespace {

void describe(QCommandLineParser& parser)
{
    parser.setApplicationDescription(QStringLiteral(
        "Kerbo captures the screen, a region or the window in front, lets you annotate "
        "the picture and uploads it."));
}

} // namespace

CommandLine CommandLine::parse(const QStringList& arguments)
{
    QCommandLineParser parser;
    describe(parser);
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Show this help and exit."));
    const QCommandLineOption version(QStringLiteral("version"),
                                     QStringLiteral("Print the version number and exit."));
    parser.addOption(help);
    parser.addOption(version);

    CommandLine result;
    // Without an application object the usage line names "<executable_name>": name the program
    // as it was called instead.
    const auto usage = [&] {
        const QString program = arguments.isEmpty()
                                    ? QStringLiteral("Kerbo")
                                    : arguments.first().section(QLatin1Char('/'), -1);
        return parser.helpText().replace(QStringLiteral("<executable_name>"), program);
    };
    if (!parser.parse(arguments)) {
        result.action = Action::Error;
        result.text = parser.errorText() + QLatin1Char('\n') + usage();
        return result;
    }
    if (!parser.positionalArguments().isEmpty()) {
        result.action = Action::Error;
        result.text = QStringLiteral("Unexpected argument '%1'.\n")
                          .arg(parser.positionalArguments().first()) +
                      usage();
        return result;
    }
    if (parser.isSet(help)) {
        result.action = Action::PrintHelp;
        result.text = usage();
    } else if (parser.isSet(version)) {
        result.action = Action::PrintVersion;
    }
    return result;
}
