// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <mutex>
#include <ostream>
#include <string>

namespace kerbo {

// One line per event, with a UTC time stamp, safe to use from every thread. Callers never pass
// a password digest or a session id.
class Log
{
public:
    explicit Log(std::ostream& out)
        : m_out(out)
    {}

    void write(const std::string& line);

private:
    std::ostream& m_out;
    std::mutex m_mutex;
};

} // namespace kerbo
