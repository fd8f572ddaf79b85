// SPDX-License-Identifier: GPL-3.0-or-later
#include "kerboapp.h"

#include "appversion.h"
#include "commandline.h"
#include "graphicalsession.h"
#include "kerbobus.h"
#include "kerboconfig.h"

#include "globalautorun.h"
#include "handover.h"
#include "installtransaction.h"
#include "kerboupdate.h"
#include "mainwindow.h"
#include "translations.h"
#include "webbrowser.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>
#include <QTimer>

#include <cstdio>
#include <optional>

namespace {

void printLine(const QString& text, FILE* stream = stderr)
{
    std::fputs(qPrintable(text + QLatin1Char('\n')), stream);
}

// Hands the command line's request to the Kerbo that already runs in this session. Returns the
// exit code when that is the end of this process, nothing when this process is to be the Kerbo.
std::optional<int> handOver(const CommandLine& commandLine)
{
    QString error;
    switch (KerboBus::handOver(commandLine.capture, &error)) {
    case KerboBus::Handover::NoKerbo:
        return std::nullopt;
    case KerboBus::Handover::Done:
        if (!commandLine.capture)
            printLine(QCoreApplication::translate(
                "KerboApp", "Kerbo already runs in this session: it shows its settings now."));
        return 0;
    case KerboBus::Handover::Failed:
        break;
    }
    printLine(QCoreApplication::translate(
                  "KerboApp", "Kerbo already runs in this session but did not answer: %1")
                  .arg(error));
    return 1;
}

// The build writes this file beside the Kerbo it makes; an installation has only the program.
bool runsFromBuildFolder()
{
    return QFileInfo::exists(QDir(QCoreApplication::applicationDirPath())
                                 .filePath(QStringLiteral("kerbo-build-folder")));
}

int runApplication(int argc, char* argv[], const CommandLine& commandLine,
                   const std::function<void()>& beforeWindow)
{
    // A display that is named but does not answer shows only when the toolkit opens it.
    GraphicalSession::Guard guard;
    QApplication app(argc, argv);
    guard.release();
    QApplication::setApplicationName(QStringLiteral("Kerbo"));
    // The desktop entry's id, which is also the name on the session bus.
    QGuiApplication::setDesktopFileName(KerboBus::serviceName());
    if (beforeWindow)
        beforeWindow();
    Translations::load();
    KerboBus bus;
    // Another Kerbo may have taken the name since the first hand-over found none.
    if (!bus.claim()) {
        if (const std::optional<int> exitCode = handOver(commandLine))
            return *exitCode;
    }
    WebBrowser::install();
    if (runsFromBuildFolder()) {
        GlobalAutorun::setLeftAlone(true);
        printLine(QCoreApplication::translate("KerboApp",
                                              "Kerbo runs from its build folder (%1): it does not "
                                              "register itself to start at log-in.")
                      .arg(QCoreApplication::applicationDirPath()));
    }
    MainWindow window;
    bus.setWindow(&window);
    // Closing a dialog must never end the program; only the tray's Quit does.
    QApplication::setQuitOnLastWindowClosed(false);
    window.setVisible(false);
    if (commandLine.capture)
        QTimer::singleShot(0, &window, [&] { window.startCapture(*commandLine.capture); });
    return QApplication::exec();
}

} // namespace

int runKerbo(int argc, char* argv[], const std::function<void()>& beforeWindow)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    CommandLine commandLine;
    {
        // What the command line prints is in the user's language too. Most often this is a
        // desktop shortcut's `Kerbo --capture ...` while Kerbo runs: that needs no display and
        // no window, only the session bus.
        QCoreApplication core(argc, argv);
        Translations::load();
        commandLine = CommandLine::parse(arguments);
        switch (commandLine.action) {
        case CommandLine::Action::PrintVersion:
            std::printf("kerbo %s\n", appVersionText());
            return 0;
        case CommandLine::Action::PrintHelp:
            std::fputs(qPrintable(commandLine.text), stdout);
            return 0;
        case CommandLine::Action::Error:
            std::fputs(qPrintable(commandLine.text), stderr);
            return 2;
        case CommandLine::Action::Run:
            break;
        }
        if (const std::optional<int> exitCode = handOver(commandLine))
            return *exitCode;
        // An update that a crash interrupted is finished (or undone) first, unless an Updater
        // is at work on it right now.
        QLockFile updating(HandOver::runningLockPath());
        updating.setStaleLockTime(0);
        if (updating.tryLock(0))
            InstallTransaction::recover(KerboUpdate::installDir());

        // Kerbo's windows need a desktop. Without one the toolkit would abort the program with
        // a hint to reinstall it; Kerbo says what is missing and ends instead.
        if (!GraphicalSession::named()) {
            GraphicalSession::reportMissing();
            return GraphicalSession::missingExitCode;
        }
        // Said later, while the toolkit opens the display, when there is no translation at hand.
        GraphicalSession::prepareReport();
    }

    // Marks that a Kerbo runs in this session, held until the process ends. Whether it was
    // free does not matter: a second copy starts all the same.
    QLockFile sessionLock(QDir(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation))
                              .filePath(QStringLiteral("KerboMutex")));
    sessionLock.tryLock(0);

    // The images live in a static library, so they are registered by hand, before the
    // application object exists.
    Q_INIT_RESOURCE(kerbo);
    const int exitCode = runApplication(argc, argv, commandLine, beforeWindow);
    Q_CLEANUP_RESOURCE(kerbo);
    return exitCode;
}
