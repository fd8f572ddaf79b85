#include "serverlimits.h"

#include <charconv>
#include <functional>

namespace kerbo {

namespace {

struct Entry
{
    const char* name;
    const char* unit;
    std::uint64_t minimum;
    std::function<void(ServerLimits&, std::uint64_t)> apply;
};

template <typename Field> auto assign(Field ServerLimits::*field)
{
    return [field](ServerLimits& limits, std::uint64_t value) {
        if constexpr (std::is_same_v<Field, std::chrono::seconds>) {
            limits.*field = std::chrono::seconds(static_cast<std::chrono::seconds::rep>(value));
        } else {
            limits.*field = static_cast<Field>(value);
        }
    };
}

const std::vector<Entry>& entries()
{
    static const std::vector<Entry> table = {
        {"connections", "count", 1, assign(&ServerLimits::maxConnections)},
        {"connections-per-address", "count", 1, assign(&ServerLimits::maxConnectionsPerAddress)},
        {"body-memory", "bytes", 1, assign(&ServerLimits::maxBodyBytesInFlight)},
        {"unauthenticated-body-memory", "bytes", 1,
         assign(&ServerLimits::maxUnauthenticatedBodyBytes)},
        {"upload-size", "bytes", 1, assign(&ServerLimits::maxUploadBytes)},
        {"form-size", "bytes", 1, assign(&ServerLimits::maxFormBytes)},
        {"header-size", "bytes", 1024, assign(&ServerLimits::headerBytes)},
        {"header-timeout", "seconds", 1, assign(&ServerLimits::headerTimeout)},
        {"body-timeout", "seconds", 1, assign(&ServerLimits::bodyTimeout)},
        {"body-grace", "seconds", 0, assign(&ServerLimits::bodyGrace)},
        {"min-body-rate", "bytes per second", 0, assign(&ServerLimits::minBodyBytesPerSecond)},
        {"write-timeout", "seconds", 1, assign(&ServerLimits::writeTimeout)},
        {"hash-threads", "count", 1, assign(&ServerLimits::hashThreads)},
        {"hash-queue", "count", 0, assign(&ServerLimits::hashQueue)},
        {"database-wait", "seconds", 1, assign(&ServerLimits::databaseWait)},
        {"signups-per-address", "count", 0, assign(&ServerLimits::signupsPerAddress)},
        {"signup-window", "seconds", 1, assign(&ServerLimits::signupWindow)},
    };
    return table;
}

} // namespace

bool ServerLimits::set(const std::string& name, const std::string& value, std::string& error)
{
    for (const Entry& entry : entries()) {
        if (name != entry.name) {
            continue;
        }
        std::uint64_t number = 0;
        const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), number);
        // A day, or a terabyte: beyond that a value is a typing error, not a limit.
        constexpr std::uint64_t kMaximum = 1ull << 40;
        if (value.empty() || ec != std::errc() || end != value.data() + value.size() ||
            number < entry.minimum || number > kMaximum ||
            (std::string_view(entry.unit) == "seconds" && number > 86400)) {
            error = "the limit " + name + " needs a whole number of " + entry.unit + " from " +
                    std::to_string(entry.minimum) + ", not '" + value + "'";
            return false;
        }
        entry.apply(*this, number);
        return true;
    }
    error = "there is no limit called '" + name + "'";
    return false;
}

std::vector<std::string> ServerLimits::names()
{
    std::vector<std::string> out;
    for (const Entry& entry : entries()) {
        out.push_back(std::string(entry.name) + " (" + entry.unit + ")");
    }
    return out;
}

} // namespace kerbo
