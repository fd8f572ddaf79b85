// SPDX-License-Identifier: GPL-3.0-or-later
#include "serverlimits.h"

#include <charconv>
#include <functional>

namespace kerbo {

namespace {

// A day, or a terabyte: beyond that a value is a typing error, not a limit.
constexpr std::uint64_t kDay = 86400;
constexpr std::uint64_t kTerabyte = 1ull << 40;
// Thread and queue counts far beyond what a machine runs.
constexpr std::uint64_t kManyThreads = 1024;
constexpr std::uint64_t kLongQueue = 1u << 20;
// The HTTP parser counts a header's bytes in 32 bits; no real header comes near this.
constexpr std::uint64_t kLargestHeader = 64u << 20;

// One row of the table: how a limit is named, which values it accepts and how an accepted value
// reaches its field.
struct Entry
{
    const char* name;
    const char* unit;
    // Both bounds are inclusive. Zero is accepted only by rows that say so here.
    std::uint64_t minimum;
    // The most the part of the service that uses the limit can take.
    std::uint64_t maximum;
    // Type-erased, so that fields of different types can share one table.
    std::function<void(ServerLimits&, std::uint64_t)> apply;
};

// Turns a pointer to a field into a setter for it. The setter does no checking of its own and
// relies on set() having compared the value with the row's bounds.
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

// The single table behind both set() and names(), so a limit added here can be set and is listed
// without further code. It is built on the first call and shared afterwards; the setters get the
// object to change as an argument, so the table holds no state of a ServerLimits.
const std::vector<Entry>& entries()
{
    static const std::vector<Entry> table = {
        {"connections", "count", 1, kLongQueue, assign(&ServerLimits::maxConnections)},
        {"connections-per-address", "count", 1, kLongQueue,
         assign(&ServerLimits::maxConnectionsPerAddress)},
        {"connections-per-network", "count", 1, kLongQueue,
         assign(&ServerLimits::maxConnectionsPerNetwork)},
        {"body-memory", "bytes", 1, kTerabyte, assign(&ServerLimits::maxBodyBytesInFlight)},
        {"unauthenticated-body-memory", "bytes", 1, kTerabyte,
         assign(&ServerLimits::maxUnauthenticatedBodyBytes)},
        {"reply-memory", "bytes", 4u << 20, kTerabyte,
         assign(&ServerLimits::maxReplyBytesInFlight)},
        {"upload-size", "bytes", 1, kTerabyte, assign(&ServerLimits::maxUploadBytes)},
        {"form-size", "bytes", 1, kTerabyte, assign(&ServerLimits::maxFormBytes)},
        {"header-size", "bytes", 1024, kLargestHeader, assign(&ServerLimits::headerBytes)},
        {"picture-pixels", "count", 1, 16384ull * 16384, assign(&ServerLimits::maxPicturePixels)},
        {"header-timeout", "seconds", 1, kDay, assign(&ServerLimits::headerTimeout)},
        {"body-timeout", "seconds", 1, kDay, assign(&ServerLimits::bodyTimeout)},
        {"body-grace", "seconds", 0, kDay, assign(&ServerLimits::bodyGrace)},
        {"min-body-rate", "bytes per second", 0, kTerabyte,
         assign(&ServerLimits::minBodyBytesPerSecond)},
        {"write-timeout", "seconds", 1, kDay, assign(&ServerLimits::writeTimeout)},
        {"hash-threads", "count", 1, kManyThreads, assign(&ServerLimits::hashThreads)},
        {"hash-queue", "count", 0, kLongQueue, assign(&ServerLimits::hashQueue)},
        {"database-wait", "seconds", 1, kDay, assign(&ServerLimits::databaseWait)},
        {"signups-per-address", "count", 0, kLongQueue, assign(&ServerLimits::signupsPerAddress)},
        {"signup-window", "seconds", 1, kDay, assign(&ServerLimits::signupWindow)},
        {"account-quota", "bytes", 0, kTerabyte * 1024, assign(&ServerLimits::accountQuota)},
        {"expiry-sweep", "seconds", 1, kDay, assign(&ServerLimits::expirySweep)},
        {"thumbnail-threads", "count", 1, kManyThreads, assign(&ServerLimits::thumbnailThreads)},
    };
    return table;
}

} // namespace

// Looks the name up and writes the field only after every check has passed, so a refused value
// leaves the limit as it was. On success `error` is not touched.
bool ServerLimits::set(const std::string& name, const std::string& value, std::string& error)
{
    for (const Entry& entry : entries()) {
        if (name != entry.name) {
            continue;
        }
        std::uint64_t number = 0;
        // For an unsigned number from_chars accepts neither a sign nor leading blanks, and it
        // reports overflow through `ec`. It stops at the first character that is no digit: "64k"
        // yields 64 with `end` at the "k", so comparing `end` with the end of the text is what
        // refuses it.
        const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), number);
        if (value.empty() || ec != std::errc() || end != value.data() + value.size() ||
            number < entry.minimum || number > entry.maximum) {
            // A plain count has no unit to print. For header-size and "12" the message asks for "a
            // whole number of bytes from 1024 to 67108864"; for hash-threads it asks for "a whole
            // number from 1 to 1024".
            const std::string unit =
                std::string_view(entry.unit) == "count" ? "" : std::string(" of ") + entry.unit;
            error = "the limit " + name + " needs a whole number" + unit + " from " +
                    std::to_string(entry.minimum) + " to " + std::to_string(entry.maximum) +
                    ", not '" + value + "'";
            return false;
        }
        entry.apply(*this, number);
        return true;
    }
    // Reached only when no row has this name, since a matching row returns either way.
    error = "there is no limit called '" + name + "'";
    return false;
}

std::vector<std::string> ServerLimits::names()
{
    std::vector<std::string> out;
    for (const Entry& entry : entries()) {
        // Gives "hash-queue (count)", in the order of the table.
        out.push_back(std::string(entry.name) + " (" + entry.unit + ")");
    }
    return out;
}

} // namespace kerbo
