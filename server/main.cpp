// SPDX-License-Identifier: GPL-3.0-or-later
#include "admincommands.h"
#include "commandline.h"
#include "migratecommand.h"
#include "servecommand.h"

#include <iostream>
#include <signal.h>

// Turns the command line into one invocation and hands it to the code for that command, whose
// result becomes the exit status. Help and version are answered here with status 0. A command line
// that cannot be parsed prints the usage to the error stream and ends with 2 before any command
// runs.
int main(int argc, char** argv)
{
    using kerbo::Invocation;
    // A client that goes away mid-reply must not end the process.
    ::signal(SIGPIPE, SIG_IGN);
    Invocation invocation;
    try {
        invocation = kerbo::CommandLine::parse(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const kerbo::CommandLineError& e) {
        std::cerr << "kerbo-server: " << e.what() << "\n\n" << kerbo::CommandLine::usage();
        return 2;
    }
    switch (invocation.command) {
    case Invocation::Command::Help:
        std::cout << invocation.helpText;
        return 0;
    case Invocation::Command::Version:
        std::cout << "kerbo-server " KERBO_PACKAGE_VERSION "\n";
        return 0;
    case Invocation::Command::Serve:
        return kerbo::runServe(invocation, std::cout, std::cerr);
    case Invocation::Command::Migrate:
        return kerbo::runMigrate(invocation, std::cout, std::cerr);
    default:
        // Commands not named above land here; these also get standard input.
        return kerbo::AdminCommands(std::cin, std::cout, std::cerr).run(invocation);
    }
}
