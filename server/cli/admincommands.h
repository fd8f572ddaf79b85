// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <istream>
#include <ostream>
#include <string>

namespace kerbo {

struct Invocation;

// The account, group and screenshot commands of the command line, run against the data folder.
class AdminCommands
{
public:
    AdminCommands(std::istream& in, std::ostream& out, std::ostream& err)
        : m_in(in)
        , m_out(out)
        , m_err(err)
    {}

    // The exit status: 0 on success, 1 when the command was refused.
    int run(const Invocation& invocation);

private:
    bool readPassword(std::string& password);
    // "There is no account ..." `where` (in DIR, in the database).
    int unknownAccount(const std::string& email, const std::string& where);

    std::istream& m_in;
    std::ostream& m_out;
    std::ostream& m_err;
};

} // namespace kerbo
