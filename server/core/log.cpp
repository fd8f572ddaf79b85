// SPDX-License-Identifier: GPL-3.0-or-later
#include "log.h"

#include <chrono>
#include <ctime>

namespace kerbo {

namespace {

// Kinds remembered at most: beyond, every count is written out and forgotten.
constexpr std::size_t kMostKinds = 4096;

} // namespace

void Log::write(const std::string& line)
{
    // writeLocked takes no lock itself and relies on its caller to hold this one, which keeps
    // lines from different threads apart.
    std::lock_guard lock(m_mutex);
    writeLocked(line);
}

void Log::writeRepeated(const std::string& kind, const std::string& line)
{
    // A steady clock, so that setting the system time cannot stretch or cut short the second.
    const auto now = std::chrono::steady_clock::now();
    std::lock_guard lock(m_mutex);
    // Only a new kind can trigger the clearing; known kinds go on being counted when the table is
    // full. Pending counts are written first, or they would be lost.
    if (m_repeats.size() >= kMostKinds && m_repeats.count(kind) == 0) {
        for (const auto& [other, repeats] : m_repeats) {
            if (repeats.held > 0) {
                writeLocked("(" + std::to_string(repeats.held) + " more like: " + other + ")");
            }
        }
        m_repeats.clear();
    }
    auto [it, fresh] = m_repeats.try_emplace(kind);
    Repeats& repeats = it->second;
    // For lines at 0, 0.3, 0.8 and 1.2 seconds, the first is written, two are held, and the last
    // writes "(2 more like: ...)" before itself. A held count waits for the next line of its kind
    // or for the table to be cleared.
    if (!fresh && now - repeats.since < std::chrono::seconds(1)) {
        ++repeats.held;
        return;
    }
    if (repeats.held > 0) {
        writeLocked("(" + std::to_string(repeats.held) + " more like: " + kind + ")");
    }
    repeats.since = now;
    repeats.held = 0;
    writeLocked(line);
}

void Log::writeLocked(const std::string& line)
{
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%dT%H:%M:%SZ", &utc);
    // Values from requests (an e-mail, a title) must not start a line of their own.
    std::string clean = line;
    for (char& c : clean) {
        // The cast keeps UTF-8 bytes from 0x80 up, which are negative where char is signed, from
        // being taken for control characters.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
            c = '?';
        }
    }
    m_out << stamp << ' ' << clean << std::endl;
}

} // namespace kerbo
