// SPDX-License-Identifier: GPL-3.0-or-later
#include "commandline.h"

#include "store.h"

#include <boost/asio/ip/address.hpp>

#include <algorithm>
#include <charconv>
#include <map>
#include <stdexcept>

namespace kerbo {

namespace {

// Turns the words of the command line into an Invocation, or throws CommandLineError with a
// message for the user. CommandLine::parse() picks a branch by the first one or two words; a
// branch answers a request for help first, then lets readOptions() collect a map from option name
// to text, and finally checks and converts the entries it needs. Repeated options pass through
// that map as one text with newlines, which parseLimits() and addresses() take apart again.
// Nothing is opened or run here: the caller acts on the Invocation.
const char* const kServeHelp =
    "Usage: kerbo-server serve --data DIR [--database URL [--pictures database|data]]\n"
    "                          [--listen ADDR:PORT] [--public-url URL] [--no-signup]\n"
    "                          [--trusted-proxy ADDR]... [--limit NAME=VALUE]...\n"
    "\n"
    "Serves the Kerbo web service until SIGINT or SIGTERM, then finishes the requests in\n"
    "flight and exits.\n"
    "\n"
    "  --data DIR          data folder (created if missing): database, pictures, downloads/\n"
    "  --database URL      keeps accounts, sessions and screenshots in PostgreSQL instead\n"
    "                      (a libpq connection string or postgresql:// URI; the password comes\n"
    "                      from PGPASSWORD or a pgpass file), so several servers share them\n"
    "  --pictures WHERE    with --database: the pictures in the database (the default) or in\n"
    "                      DIR/pictures, a folder every server shares\n"
    "  --listen ADDR:PORT  address to listen on (default 127.0.0.1:8642; port 0 picks a free one)\n"
    "  --public-url URL    what screenshot addresses start with, e.g. https://shots.example.com\n"
    "                      (default http:// + the listen address)\n"
    "  --no-signup         turns the sign-up page off, for a team that hands out accounts itself\n"
    "  --trusted-proxy ADDR\n"
    "                      a reverse proxy whose X-Forwarded-For names the client (may be\n"
    "                      given again; 127.0.0.1 and ::1 are always trusted)\n"
    "  --limit NAME=VALUE  changes one of the service's limits (may be given again for others):\n";

const char* const kUserAddHelp =
    "Usage: kerbo-server user add --data DIR|--database URL --email EMAIL [--account-type N]\n"
    "                             [--create]\n"
    "\n"
    "Creates an account. The password is read as one line from standard input.\n"
    "Account types with the bit 1 or 4 set (1, 3, 4, 5, ...) can use upload groups.\n"
    "The service must exist (a server has run on DIR or the database), unless --create\n"
    "makes it: a mistyped --data then cannot make a folder no server reads.\n";

const char* const kUserPasswdHelp =
    "Usage: kerbo-server user passwd --data DIR|--database URL --email EMAIL\n"
    "\n"
    "Sets a new password, read as one line from standard input, and ends the account's\n"
    "sessions.\n";

const char* const kUserQuotaHelp =
    "Usage: kerbo-server user quota --data DIR|--database URL --email EMAIL --bytes N|default\n"
    "\n"
    "Sets how many bytes of pictures the account may keep (0: no limit; default: the\n"
    "service's --limit account-quota). An upload beyond it is refused with a message.\n";

const char* const kScreenshotDeleteHelp =
    "Usage: kerbo-server screenshot delete --data DIR|--database URL --id ID\n"
    "\n"
    "Deletes one screenshot of any account (ID is the last part of its address): its page\n"
    "and its picture are gone at once.\n";

const char* const kScreenshotPurgeHelp =
    "Usage: kerbo-server screenshot purge --data DIR|--database URL --email EMAIL\n"
    "\n"
    "Deletes every screenshot of the account and prints how many.\n";

const char* const kMigrateHelp =
    "Usage: kerbo-server migrate --data DIR --database URL\n"
    "\n"
    "Copies the service in DIR (accounts, groups, sessions, screenshots and their pictures)\n"
    "into an empty PostgreSQL database, then checks the number of rows and every picture's\n"
    "bytes. Stop the server first; DIR is left as it was.\n";

const char* const kGroupAddHelp =
    "Usage: kerbo-server group add --data DIR|--database URL --email EMAIL --title TITLE\n"
    "\n"
    "Adds an upload group to the account and prints its id.\n";

using Options = std::map<std::string, std::string>;

bool isHelp(const std::string& arg)
{
    return arg == "--help" || arg == "-h";
}

// Reads "--name value" and "--name=value" pairs; only the names in `allowed` are accepted.
// `flags` take no value and read as "1"; a `repeatable` option collects its values joined by
// a newline.
Options readOptions(const std::vector<std::string>& args, std::size_t first,
                    const std::vector<std::string>& allowed, const std::string& command,
                    const std::vector<std::string>& flags = {},
                    const std::vector<std::string>& repeatable = {})
{
    Options options;
    for (std::size_t i = first; i < args.size(); ++i) {
        std::string name = args[i];
        std::string value;
        bool hasValue = false;
        // A single dash is not enough: "-x" is refused here as an unexpected argument, as is a
        // plain word where an option should start.
        if (name.compare(0, 2, "--") != 0) {
            throw CommandLineError("unexpected argument '" + name + "' for '" + command + "'");
        }
        // Cuts at the first '=', so "--limit=a=5" gives the name "--limit" and the value "a=5".
        if (const auto eq = name.find('='); eq != std::string::npos) {
            value = name.substr(eq + 1);
            name.resize(eq);
            hasValue = true;
        }
        bool known = false;
        for (const auto& a : allowed) {
            known = known || a == name;
        }
        bool flag = false;
        for (const auto& f : flags) {
            flag = flag || f == name;
        }
        // Tested before a value is taken, so a misspelt option is reported by its own name and not
        // as one that lacks a value.
        if (!known && !flag) {
            throw CommandLineError("unknown option '" + name + "' for '" + command + "'");
        }
        if (flag) {
            if (hasValue) {
                throw CommandLineError("option '" + name + "' takes no value");
            }
            // The text just marks the flag as present; callers ask count() and do not read it.
            value = "1";
        } else if (!hasValue) {
            if (i + 1 >= args.size()) {
                throw CommandLineError("option '" + name + "' needs a value");
            }
            // Steps over the value, so the loop does not read it as an option. It is taken as it
            // stands, even when it begins with dashes.
            value = args[++i];
        }
        // The first occurrence is stored at the end of the loop and later ones are appended here:
        // "--limit a=1 --limit b=2" ends as "a=1\nb=2". A repeated name that is not in
        // `repeatable` goes on to the error below, so neither value wins silently.
        if (options.count(name) &&
            std::find(repeatable.begin(), repeatable.end(), name) != repeatable.end()) {
            options[name] += '\n' + value;
            continue;
        }
        if (options.count(name)) {
            throw CommandLineError("option '" + name + "' is given twice");
        }
        options[name] = value;
    }
    return options;
}

// Treats an empty value like a missing one, so "--data=" is refused too.
std::string required(const Options& options, const std::string& name, const std::string& command)
{
    const auto it = options.find(name);
    if (it == options.end() || it->second.empty()) {
        throw CommandLineError("'" + command + "' needs " + name);
    }
    return it->second;
}

// A password in the connection string would show in the process list of every user.
std::string databaseUrl(const Options& options)
{
    const auto it = options.find("--database");
    if (it == options.end()) {
        return {};
    }
    const std::string& url = it->second;
    const std::size_t scheme = url.find("://");
    const std::size_t at = url.find('@');
    const bool uriPassword =
        scheme != std::string::npos && at != std::string::npos && url.find(':', scheme + 3) < at;
    // The search for "password=" finds the keyword form of a connection string and also a URI that
    // carries the password as a query parameter.
    if (url.empty() || uriPassword || url.find("password=") != std::string::npos) {
        throw CommandLineError(url.empty() ? "--database needs a connection string"
                                           : "--database must not carry the password: give it "
                                             "in PGPASSWORD or a pgpass file");
    }
    return url;
}

// The store of an administration command: the data folder, the database, or both.
void readStore(const Options& o, const std::string& command, Invocation& inv)
{
    // Read first, because it decides whether --data is needed. With a database the folder is
    // optional, but is still taken when given; with neither, the error asks for --data.
    inv.databaseUrl = databaseUrl(o);
    if (inv.databaseUrl.empty() || o.count("--data")) {
        inv.dataDir = required(o, "--data", command);
    }
}

// Accepts the text only when all of it is a number that fits the type. from_chars skips no blanks
// and takes no plus sign, and the comparison with the end refuses "12x", of which it would read
// just the 12. A number too large for the type sets `ec`.
template <typename Number> bool parseNumber(const std::string& text, Number& out)
{
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size() && !text.empty();
}

void parseListen(const std::string& text, Invocation& inv)
{
    // The last ':' separates the port, because an IPv6 address has more of them: "[::1]:8642"
    // gives "[::1]" and "8642". A text such as ":8642" has no address and is refused.
    const auto colon = text.rfind(':');
    if (colon == std::string::npos || colon == 0) {
        throw CommandLineError("--listen needs ADDR:PORT, not '" + text + "'");
    }
    std::string host = text.substr(0, colon);
    // The brackets belong to the notation and not to the address, so "[::1]" is kept as "::1".
    if (host.size() > 2 && host.front() == '[' && host.back() == ']') {
        host = host.substr(1, host.size() - 2);
    }
    unsigned int port = 0;
    // The range check makes the cast below lossless: 65535 passes and 70000 is refused. Port 0
    // passes as well, since it asks for a free one.
    if (!parseNumber(text.substr(colon + 1), port) || port > 65535) {
        throw CommandLineError("'" + text.substr(colon + 1) + "' is not a port number");
    }
    inv.listenHost = host;
    inv.listenPort = static_cast<unsigned short>(port);
}

std::string trimmedUrl(std::string url)
{
    // The comparison is exact, so a scheme in capitals is refused.
    if (url.compare(0, 7, "http://") != 0 && url.compare(0, 8, "https://") != 0) {
        throw CommandLineError("--public-url must start with http:// or https://, not '" + url +
                               "'");
    }
    while (!url.empty() && url.back() == '/') {
        url.pop_back();
    }
    // Blanks, quotes and angle brackets would break the address where it stands in a page or a
    // header, and a '?' or '#' would turn whatever is appended to it into a query or a fragment.
    if (url.find_first_of(" \t\r\n\"'<>?#") != std::string::npos) {
        throw CommandLineError("--public-url holds characters an address cannot hold");
    }
    return url;
}

Invocation help(const std::string& text)
{
    Invocation inv;
    inv.command = Invocation::Command::Help;
    inv.helpText = text;
    return inv;
}

// kServeHelp ends with a colon, and the limits follow it one a line. They come from ServerLimits
// itself, so a name added there shows up here without a change to the text.
std::string serveHelp()
{
    std::string text = kServeHelp;
    for (const std::string& name : ServerLimits::names()) {
        text += "                        " + name + "\n";
    }
    return text;
}

// "NAME=VALUE" lines of --limit, applied over the defaults.
ServerLimits parseLimits(const std::string& lines)
{
    ServerLimits limits;
    std::size_t start = 0;
    // With "a=1\nb=2", 7 characters long, the items start at 0 and 4; after the second, start is 8
    // and the loop ends. The "<=" lets an empty text, or an empty item after a last newline, go
    // round once more, so it is refused for its missing '=' and not skipped.
    while (start <= lines.size()) {
        std::size_t end = lines.find('\n', start);
        if (end == std::string::npos) {
            end = lines.size();
        }
        const std::string item = lines.substr(start, end - start);
        const std::size_t eq = item.find('=');
        std::string error;
        if (eq == std::string::npos) {
            throw CommandLineError("--limit needs NAME=VALUE, not '" + item + "'");
        }
        // set() judges both the name and the value, and its text in `error` explains a refusal.
        // Items are applied in the order they were given.
        if (!limits.set(item.substr(0, eq), item.substr(eq + 1), error)) {
            throw CommandLineError("--limit: " + error);
        }
        start = end + 1;
    }
    return limits;
}

// The IP addresses of a repeated option, one a line.
std::vector<std::string> addresses(const std::string& lines, const std::string& option)
{
    std::vector<std::string> out;
    std::size_t start = 0;
    while (start <= lines.size()) {
        std::size_t end = lines.find('\n', start);
        if (end == std::string::npos) {
            end = lines.size();
        }
        const std::string item = lines.substr(start, end - start);
        boost::system::error_code ec;
        // The form with an error code does not throw, so a bad address is reported with the
        // option's name and the text the user typed.
        const auto address = boost::asio::ip::make_address(item, ec);
        if (ec) {
            throw CommandLineError(option + " needs an IP address, not '" + item + "'");
        }
        // Keeps the library's own spelling and not the user's: "0:0:0:0:0:0:0:1" is stored as
        // "::1", so one address has one text.
        out.push_back(address.to_string());
        start = end + 1;
    }
    return out;
}

// Looks through all the remaining words before any option is read, so help is shown even when
// another option on the line is wrong or a required one is absent.
bool wantsHelp(const std::vector<std::string>& args, std::size_t first)
{
    for (std::size_t i = first; i < args.size(); ++i) {
        if (isHelp(args[i])) {
            return true;
        }
    }
    return false;
}

} // namespace

std::string CommandLine::usage()
{
    return "Usage: kerbo-server COMMAND [OPTIONS]\n"
           "\n"
           "Commands:\n"
           "  serve --data DIR [--listen ADDR:PORT] [--public-url URL] [--no-signup]\n"
           "        [--limit NAME=VALUE]...\n"
           "  user add --data DIR --email EMAIL [--account-type N] [--create]  (password on "
           "stdin)\n"
           "  user passwd --data DIR --email EMAIL                   (password on stdin)\n"
           "  user quota --data DIR --email EMAIL --bytes N|default\n"
           "  group add --data DIR --email EMAIL --title TITLE\n"
           "  screenshot delete --data DIR --id ID\n"
           "  screenshot purge --data DIR --email EMAIL\n"
           "  migrate --data DIR --database URL\n"
           "  (every command takes --database URL to use PostgreSQL)\n"
           "  --version   prints the version\n"
           "\n"
           "Run 'kerbo-server COMMAND --help' for more.\n";
}

// Branches return as soon as they match, so the lines after them see only what no earlier branch
// took. The checks at the end rely on this to tell a missing sub-command from an unknown one.
Invocation CommandLine::parse(const std::vector<std::string>& args)
{
    if (args.empty()) {
        throw CommandLineError("no command given");
    }
    if (isHelp(args[0])) {
        Invocation inv;
        inv.helpText = usage();
        return inv;
    }
    Invocation inv;
    // With further words after it, --version matches no branch and ends as an unknown command.
    if (args[0] == "--version" && args.size() == 1) {
        inv.command = Invocation::Command::Version;
        return inv;
    }
    if (args[0] == "serve") {
        if (wantsHelp(args, 1)) {
            return help(serveHelp());
        }
        const Options o = readOptions(args, 1,
                                      {"--data", "--database", "--pictures", "--listen",
                                       "--public-url", "--limit", "--trusted-proxy"},
                                      "serve", {"--no-signup"}, {"--limit", "--trusted-proxy"});
        inv.command = Invocation::Command::Serve;
        inv.signup = o.count("--no-signup") == 0;
        // Without the option, inv.limits keeps the defaults it was built with.
        if (o.count("--limit")) {
            inv.limits = parseLimits(o.at("--limit"));
        }
        // Required even with --database, unlike in readStore(): serving needs the folder in either
        // case.
        inv.dataDir = required(o, "--data", "serve");
        inv.databaseUrl = databaseUrl(o);
        if (o.count("--pictures")) {
            const std::string& where = o.at("--pictures");
            // databaseUrl() refuses an empty value, so an empty text here means that --database
            // was not given. That case is reported first, whatever word follows --pictures.
            if (inv.databaseUrl.empty() || (where != "database" && where != "data")) {
                throw CommandLineError(inv.databaseUrl.empty()
                                           ? "--pictures goes with --database"
                                           : "--pictures is 'database' or 'data', not '" + where +
                                                 "'");
            }
            inv.picturesInData = where == "data";
        }
        if (o.count("--listen")) {
            parseListen(o.at("--listen"), inv);
        }
        if (o.count("--public-url")) {
            inv.publicUrl = trimmedUrl(o.at("--public-url"));
        }
        if (o.count("--trusted-proxy")) {
            inv.trustedProxies = addresses(o.at("--trusted-proxy"), "--trusted-proxy");
        }
        return inv;
    }
    // Empty when there is a single word, as in "user". `command` then ends in a blank, but that
    // case is reported further down with args[0] alone.
    const std::string sub = args.size() > 1 ? args[1] : std::string();
    const std::string command = args[0] + " " + sub;
    if (args[0] == "user" && (sub == "add" || sub == "passwd")) {
        if (wantsHelp(args, 2)) {
            return help(sub == "add" ? kUserAddHelp : kUserPasswdHelp);
        }
        // --account-type and --create are accepted for "add" alone; "user passwd --create" fails
        // as an unknown option, so inv.create stays false for it.
        std::vector<std::string> allowed = {"--data", "--database", "--email"};
        if (sub == "add") {
            allowed.push_back("--account-type");
        }
        const Options o = readOptions(args, 2, allowed, command,
                                      sub == "add" ? std::vector<std::string>{"--create"}
                                                   : std::vector<std::string>{});
        inv.command = sub == "add" ? Invocation::Command::UserAdd : Invocation::Command::UserPasswd;
        inv.create = o.count("--create") > 0;
        readStore(o, command, inv);
        inv.email = required(o, "--email", command);
        // Without the option the type keeps its initial value. The number is signed, so "-1" is
        // read without error and needs the second test.
        if (o.count("--account-type") &&
            (!parseNumber(o.at("--account-type"), inv.accountType) || inv.accountType < 0)) {
            throw CommandLineError("--account-type needs a number of 0 or more, not '" +
                                   o.at("--account-type") + "'");
        }
        return inv;
    }
    if (args[0] == "user" && sub == "quota") {
        if (wantsHelp(args, 2)) {
            return help(kUserQuotaHelp);
        }
        const Options o =
            readOptions(args, 2, {"--data", "--database", "--email", "--bytes"}, command);
        inv.command = Invocation::Command::UserQuota;
        readStore(o, command, inv);
        inv.email = required(o, "--email", command);
        // required() returns a new string; binding it to a const reference keeps it alive to the
        // end of the block.
        const std::string& bytes = required(o, "--bytes", command);
        if (bytes == "default") {
            // The word is stored as a marker value, not as a number of bytes, so the account
            // follows the service's limit. A typed 0 is kept as 0 and means no limit.
            inv.quotaBytes = Account::kDefaultQuota;
        } else if (!parseNumber(bytes, inv.quotaBytes) || inv.quotaBytes < 0) {
            throw CommandLineError("--bytes needs a number of 0 or more, or 'default', not '" +
                                   bytes + "'");
        }
        return inv;
    }
    if (args[0] == "screenshot" && (sub == "delete" || sub == "purge")) {
        const bool one = sub == "delete";
        if (wantsHelp(args, 2)) {
            return help(one ? kScreenshotDeleteHelp : kScreenshotPurgeHelp);
        }
        // The list holds just the option that fits: "purge" refuses --id and "delete" refuses
        // --email, so a mix-up of the two cannot delete more or less than was meant.
        const Options o =
            readOptions(args, 2, {"--data", "--database", one ? "--id" : "--email"}, command);
        readStore(o, command, inv);
        if (one) {
            inv.command = Invocation::Command::ScreenshotDelete;
            inv.screenshotId = required(o, "--id", command);
        } else {
            inv.command = Invocation::Command::ScreenshotPurge;
            inv.email = required(o, "--email", command);
        }
        return inv;
    }
    if (args[0] == "group" && sub == "add") {
        if (wantsHelp(args, 2)) {
            return help(kGroupAddHelp);
        }
        const Options o =
            readOptions(args, 2, {"--data", "--database", "--email", "--title"}, command);
        inv.command = Invocation::Command::GroupAdd;
        readStore(o, command, inv);
        inv.email = required(o, "--email", command);
        inv.title = required(o, "--title", command);
        return inv;
    }
    if (args[0] == "migrate") {
        if (wantsHelp(args, 1)) {
            return help(kMigrateHelp);
        }
        const Options o = readOptions(args, 1, {"--data", "--database"}, "migrate");
        inv.command = Invocation::Command::Migrate;
        inv.dataDir = required(o, "--data", "migrate");
        // Called for its error alone: databaseUrl() returns an empty text when the option is
        // absent, while a migration cannot do without a target. The next call then also refuses a
        // password in the text.
        required(o, "--database", "migrate");
        inv.databaseUrl = databaseUrl(o);
        return inv;
    }
    // Reached when the first word is a known group but the second completes no command, as in
    // "user", "user --help" or "user remove".
    if (args[0] == "user" || args[0] == "group" || args[0] == "screenshot") {
        // Help for the group alone shows the text of one of its commands: "user --help" prints
        // that of "user add".
        if (isHelp(sub)) {
            return help(args[0] == "user"    ? kUserAddHelp
                        : args[0] == "group" ? kGroupAddHelp
                                             : kScreenshotDeleteHelp);
        }
        if (sub.empty()) {
            throw CommandLineError("'" + args[0] + "' needs a sub-command: " +
                                   (args[0] == "user"    ? "add, passwd or quota"
                                    : args[0] == "group" ? "add"
                                                         : "delete or purge"));
        }
        throw CommandLineError("unknown command '" + command + "'");
    }
    throw CommandLineError("unknown command '" + args[0] + "'");
}

} // namespace kerbo
