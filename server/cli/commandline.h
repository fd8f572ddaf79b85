// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "serverlimits.h"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace kerbo {

// What the command line asks for, checked but not carried out.
struct Invocation
{
    enum class Command {
        Help,
        Version,
        Serve,
        UserAdd,
        UserPasswd,
        UserQuota,
        GroupAdd,
        ScreenshotDelete,
        ScreenshotPurge,
        Migrate
    };

    Command command = Command::Help;
    std::string helpText;
    std::string dataDir;
    std::string databaseUrl; // empty: SQLite in dataDir
    bool picturesInData = false;
    std::string listenHost = "127.0.0.1";
    unsigned short listenPort = 8642;
    std::string publicUrl; // empty: http:// + the listen address
    bool signup = true;
    // Proxies besides the loopback whose X-Forwarded-For is believed.
    std::vector<std::string> trustedProxies;
    ServerLimits limits;
    // `user add --create`: makes the service when there is none yet.
    bool create = false;
    std::string email;
    std::string title;
    int accountType = 0;
    std::string screenshotId;
    // user quota: bytes (0: none), or Account::kDefaultQuota.
    std::int64_t quotaBytes = 0;
};

class CommandLineError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

class CommandLine
{
public:
    // Throws CommandLineError with a message for the user on every wrong use.
    static Invocation parse(const std::vector<std::string>& args);
    static std::string usage();
};

} // namespace kerbo
