// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <boost/asio/ip/address.hpp>

#include <string>
#include <vector>

namespace kerbo {

// Who sent a request. A reverse proxy names the real client last in X-Forwarded-For; the
// header is believed only from the proxies trusted here (the loopback's own 127.0.0.1 and ::1,
// and those given with --trusted-proxy), so a client cannot pick the address that the
// per-address limits count against.
class ProxyTrust
{
public:
    explicit ProxyTrust(std::vector<boost::asio::ip::address> proxies = {});

    bool trusts(const std::string& peer) const;
    // The client a request from `peer` comes from.
    std::string client(const std::string& peer, const std::string& forwardedFor) const;

private:
    std::vector<boost::asio::ip::address> m_proxies;
};

// What a per-address limit counts `address` under: an IPv6 address by its /64, which one
// household or server has whole; anything else as it is.
std::string addressKey(const std::string& address);
// The network an address belongs to for the cap on one network's connections: its /24 for
// IPv4, its /64 for IPv6.
std::string networkKey(const std::string& address);

} // namespace kerbo
