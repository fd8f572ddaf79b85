// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace kerbo {

// Every size, time and count the service holds itself to, in one place. `serve --limit` and
// the tests change them by name.
struct ServerLimits
{
    std::size_t maxConnections = 512;
    // Connections from one client address; behind a proxy on the loopback, the address the
    // proxy forwards.
    std::size_t maxConnectionsPerAddress = 64;
    // Connections from one network (an IPv4 /24, an IPv6 /64), for a client spread over
    // many addresses.
    std::size_t maxConnectionsPerNetwork = 256;

    // Request bodies held in memory at once, counted as their bytes arrive: many uploads
    // together cannot exhaust memory, further ones are asked to try again instead.
    std::uint64_t maxBodyBytesInFlight = 512ull << 20;
    // The part of it that requests whose sender is not yet known may hold, all together.
    std::uint64_t maxUnauthenticatedBodyBytes = 64ull << 20;
    // Pieces of replies read from the store while they are sent (pictures kept in the
    // database), all connections together; beyond it a picture request is told the service
    // is busy.
    std::uint64_t maxReplyBytesInFlight = 256ull << 20;
    // The whole form body of an upload, Base64 picture included.
    std::size_t maxUploadBytes = 64u << 20;
    // Bodies of every other request (forms, stray posts).
    std::size_t maxFormBytes = 64u << 10;
    std::size_t headerBytes = 16u << 10;
    // Pixels of an uploaded picture, read from its header before anything is decoded: an
    // 8K screen has 33 million.
    std::uint64_t maxPicturePixels = 40'000'000;

    // From the connection's start or the previous reply until the whole header has arrived:
    // both the idle keep-alive wait and a client that sends its header slowly.
    std::chrono::seconds headerTimeout{30};
    std::chrono::seconds bodyTimeout{300};
    // After this much time a body must have kept up `minBodyBytesPerSecond` on average since
    // it started, or it is dropped.
    std::chrono::seconds bodyGrace{10};
    std::uint64_t minBodyBytesPerSecond = 8u << 10;
    std::chrono::seconds writeTimeout{120};

    // Password hashes run on threads of their own; what waits beyond the queue is told the
    // service is busy.
    std::size_t hashThreads = 4;
    std::size_t hashQueue = 64;
    // How long a thread waits for a database connection when every one is in use; then the
    // request is told the service is busy.
    std::chrono::seconds databaseWait{5};
    // Accounts the sign-up page makes for one address within the window.
    std::size_t signupsPerAddress = 10;
    std::chrono::seconds signupWindow{3600};

    // Bytes of pictures an account may keep unless its own quota says otherwise; 0: no limit.
    std::uint64_t accountQuota = 0;
    // How often expired screenshots are looked for and removed.
    std::chrono::seconds expirySweep{20};
    // Threads that make thumbnails; each holds a few rows of one picture, never all of it.
    std::size_t thumbnailThreads = 2;

    // Sets the limit called `name` (as `names()` lists it) from a whole number; false with a
    // message in `error` when the name is unknown or the value unusable.
    bool set(const std::string& name, const std::string& value, std::string& error);
    // "name (unit)" of every limit, for the help text.
    static std::vector<std::string> names();
};

} // namespace kerbo
