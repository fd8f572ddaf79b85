// SPDX-License-Identifier: GPL-3.0-or-later
#include "admincommands.h"

#include "accountmanager.h"
#include "commandline.h"
#include "openstore.h"
#include "passwordhasher.h"
#include "picturefiles.h"

#include <iostream>
#include <termios.h>
#include <unistd.h>

namespace kerbo {

namespace {

// Turns echo off while a password is typed at a terminal; restores it when done.
class NoEcho
{
public:
    explicit NoEcho(bool active)
    {
        // A failed tcgetattr leaves m_active false, so the destructor never writes settings that
        // were not read.
        m_active = active && ::tcgetattr(STDIN_FILENO, &m_saved) == 0;
        if (m_active) {
            termios quiet = m_saved;
            // Changes a copy, so m_saved keeps the terminal's own settings for the destructor,
            // whether echo was on or off before.
            quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
            ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &quiet);
        }
    }
    ~NoEcho()
    {
        if (m_active) {
            ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &m_saved);
        }
    }
    // A copy would restore the terminal a second time, at a moment nobody expects.
    NoEcho(const NoEcho&) = delete;
    NoEcho& operator=(const NoEcho&) = delete;

private:
    termios m_saved{};
    bool m_active = false;
};

} // namespace

// Reads one line, asks for it again at a terminal, and returns false with a message already
// written when there is no usable password. The caller then just has to return its failure status.
bool AdminCommands::readPassword(std::string& password)
{
    // Echo and prompts concern the process's real standard input, so a different stream handed to
    // the constructor is read silently, even when the program runs in a terminal.
    const bool terminal = &m_in == &std::cin && ::isatty(STDIN_FILENO);
    if (terminal) {
        m_err << "Password: " << std::flush;
    }
    {
        NoEcho quiet(terminal);
        // getline fails when it reaches the end without reading a character. A last line that
        // lacks its newline is still accepted, as from a pipe that sends just "secret".
        if (!std::getline(m_in, password) && password.empty()) {
            if (terminal) {
                m_err << '\n';
            }
            m_err << "kerbo-server: no password on standard input\n";
            return false;
        }
    }
    if (terminal) {
        // The Enter key was not echoed either, so the cursor still stands behind the prompt.
        m_err << '\n';
    }
    // Input with Windows line ends, "secret\r\n", leaves "secret\r" after getline; the stray
    // character would become part of the password.
    if (!password.empty() && password.back() == '\r') {
        password.pop_back();
    }
    if (terminal && !password.empty()) {
        // A typing error nobody sees would lock the account's owner out.
        m_err << "Again: " << std::flush;
        std::string again;
        {
            NoEcho quiet(true);
            // The result needs no check: a failed read leaves `again` empty, which differs from
            // the password, known here to be non-empty.
            std::getline(m_in, again);
        }
        m_err << '\n';
        if (again != password) {
            m_err << "kerbo-server: the two passwords differ\n";
            return false;
        }
    }
    if (password.empty()) {
        m_err << "kerbo-server: the password must not be empty\n";
        return false;
    }
    return true;
}

namespace {

// Outcomes that depend on which service was opened, so their message names it.
bool namesTheService(AccountManager::Outcome outcome)
{
    return outcome == AccountManager::Outcome::Duplicate ||
           outcome == AccountManager::Outcome::UnknownAccount ||
           outcome == AccountManager::Outcome::DuplicateTitle;
}

} // namespace

int AdminCommands::unknownAccount(const std::string& email, const std::string& where)
{
    m_err << "kerbo-server: "
          << AccountManager::describe(AccountManager::Outcome::UnknownAccount, email) << ' '
          << where << '\n';
    return 1;
}

// Goes from the cheapest check to the costliest: the form of the address, then the password, then
// the store. Messages for refusals go to m_err and results to m_out, so the two can be redirected
// apart.
int AdminCommands::run(const Invocation& inv)
{
    // Checked before the prompt, so nobody types a password twice for an address that is refused
    // anyway.
    if (inv.command == Invocation::Command::UserAdd && !AccountManager::isValidEmail(inv.email)) {
        m_err << "kerbo-server: "
              << AccountManager::describe(AccountManager::Outcome::InvalidEmail, inv.email) << '\n';
        return 1;
    }
    std::string password;
    if ((inv.command == Invocation::Command::UserAdd ||
         inv.command == Invocation::Command::UserPasswd) &&
        !readPassword(password)) {
        return 1;
    }
    try {
        StoreLocation location{inv.dataDir, inv.databaseUrl};
        // Creating a missing service is limited to adding a user; with any other command a
        // mistyped folder must not bring a new store into being.
        location.create = inv.command == Invocation::Command::UserAdd && inv.create;
        const auto store = openStore(location);
        // With both a folder and a database given, the messages name the database.
        const std::string where =
            inv.databaseUrl.empty() ? "in " + inv.dataDir : std::string("in the database");
        PasswordHasher hasher;
        AccountManager accounts(*store, hasher);
        switch (inv.command) {
        case Invocation::Command::UserAdd: {
            const auto outcome = accounts.create(inv.email, password, inv.accountType);
            if (outcome != AccountManager::Outcome::Done) {
                m_err << "kerbo-server: " << AccountManager::describe(outcome, inv.email)
                      << (namesTheService(outcome) ? " " + where : std::string()) << '\n';
                return 1;
            }
            m_out << "Created the account " << inv.email << " (account type " << inv.accountType
                  << ") " << where << "\n";
            return 0;
        }
        case Invocation::Command::UserPasswd: {
            const auto outcome = accounts.setPassword(inv.email, password);
            if (outcome != AccountManager::Outcome::Done) {
                m_err << "kerbo-server: " << AccountManager::describe(outcome, inv.email)
                      << (namesTheService(outcome) ? " " + where : std::string()) << '\n';
                return 1;
            }
            m_out << "Set a new password for " << inv.email << " " << where << "\n";
            return 0;
        }
        case Invocation::Command::UserQuota: {
            const auto account = store->accountByEmail(inv.email);
            // The test for a missing account comes first, since account->id may not be read
            // without one. A setQuota that reports failure gets the same message as an unknown
            // account.
            if (!account || !store->setQuota(account->id, inv.quotaBytes)) {
                return unknownAccount(inv.email, where);
            }
            if (inv.quotaBytes == Account::kDefaultQuota) {
                m_out << inv.email << " has the service's storage quota\n";
            } else if (inv.quotaBytes == 0) {
                m_out << inv.email << " has no storage quota\n";
            } else {
                m_out << inv.email << " may keep " << inv.quotaBytes << " bytes of pictures\n";
            }
            return 0;
        }
        case Invocation::Command::ScreenshotDelete: {
            // The form of the id is tested first, so a malformed one does not reach the store.
            // Both cases read the same to the user: no such screenshot.
            if (!PictureFiles::isValidId(inv.screenshotId) ||
                store->deleteScreenshot(inv.screenshotId, 0) != DeleteOutcome::Deleted) {
                m_err << "kerbo-server: there is no screenshot " << inv.screenshotId << '\n';
                return 1;
            }
            m_out << "Deleted the screenshot " << inv.screenshotId << '\n';
            return 0;
        }
        case Invocation::Command::ScreenshotPurge: {
            const auto account = store->accountByEmail(inv.email);
            if (!account) {
                return unknownAccount(inv.email, where);
            }
            // An account without screenshots is no error: it prints "Deleted 0 screenshots" and
            // the status is 0.
            const int deleted = store->deleteScreenshotsOf(account->id);
            m_out << "Deleted " << deleted << (deleted == 1 ? " screenshot" : " screenshots")
                  << " of " << inv.email << '\n';
            return 0;
        }
        case Invocation::Command::GroupAdd: {
            std::int64_t id = 0;
            const auto outcome = accounts.addGroup(inv.email, inv.title, id);
            if (outcome != AccountManager::Outcome::Done) {
                m_err << "kerbo-server: " << AccountManager::describe(outcome, inv.email)
                      << (namesTheService(outcome) ? " " + where : std::string()) << '\n';
                return 1;
            }
            // The bare id is the whole output, so a script can take it as it is.
            m_out << id << '\n';
            return 0;
        }
        // A command that has no case here ends with status 1.
        default:
            break;
        }
    } catch (const std::exception& e) {
        // Covers opening the store as well as the commands, so a failure there becomes one line
        // and status 1 instead of ending the process.
        m_err << "kerbo-server: " << e.what() << '\n';
        return 1;
    }
    return 1;
}

} // namespace kerbo
