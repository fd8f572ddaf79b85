// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <mutex>
#include <ostream>
#include <string>
#include <unordered_map>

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
    // A line of a kind that a flood repeats (a refusal): within each second the first of a
    // `kind` is written and the others only counted, then summed up in one line.
    void writeRepeated(const std::string& kind, const std::string& line);

private:
    void writeLocked(const std::string& line);

    struct Repeats
    {
        std::chrono::steady_clock::time_point since;
        std::size_t held = 0;
    };

    std::ostream& m_out;
    std::mutex m_mutex;
    std::unordered_map<std::string, Repeats> m_repeats;
};

} // namespace kerbo
