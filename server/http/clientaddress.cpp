// SPDX-License-Identifier: GPL-3.0-or-later
#include "clientaddress.h"

#include <algorithm>

namespace kerbo {

namespace asio = boost::asio;

// Works out which address a request counts under. A forwarded address replaces the peer's only if
// the peer is in the proxy list, and the two key functions then shorten an address to the network
// it is counted by. Text that does not parse falls back to the peer or is returned as it came.
ProxyTrust::ProxyTrust(std::vector<asio::ip::address> proxies)
    : m_proxies(std::move(proxies))
{
    m_proxies.push_back(asio::ip::address_v4::loopback());
    m_proxies.push_back(asio::ip::address_v6::loopback());
}

bool ProxyTrust::trusts(const std::string& peer) const
{
    boost::system::error_code ec;
    const auto address = asio::ip::make_address(peer, ec);
    return !ec && std::find(m_proxies.begin(), m_proxies.end(), address) != m_proxies.end();
}

std::string ProxyTrust::client(const std::string& peer, const std::string& forwardedFor) const
{
    if (forwardedFor.empty() || !trusts(peer)) {
        return peer;
    }
    // From "a, b" this takes "b". Without a comma rfind() gives npos, and npos + 1 wraps to 0, so
    // the whole text is taken.
    std::string last = forwardedFor.substr(forwardedFor.rfind(',') + 1);
    last.erase(0, last.find_first_not_of(' '));
    last.erase(last.find_last_not_of(' ') + 1);
    boost::system::error_code ec;
    const auto forwarded = asio::ip::make_address(last, ec);
    return ec ? peer : forwarded.to_string();
}

std::string addressKey(const std::string& address)
{
    boost::system::error_code ec;
    const auto parsed = asio::ip::make_address(address, ec);
    if (ec || !parsed.is_v6() || parsed.to_v6().is_v4_mapped()) {
        return address;
    }
    auto bytes = parsed.to_v6().to_bytes();
    std::fill(bytes.begin() + 8, bytes.end(), 0);
    return asio::ip::address_v6(bytes).to_string() + "/64";
}

std::string networkKey(const std::string& address)
{
    boost::system::error_code ec;
    auto parsed = asio::ip::make_address(address, ec);
    // An addressKey() ending in "/64" does not parse as an address and comes back unchanged, so
    // such keys may be passed in.
    if (ec) {
        return address;
    }
    if (parsed.is_v6() && parsed.to_v6().is_v4_mapped()) {
        parsed = asio::ip::make_address_v4(asio::ip::v4_mapped, parsed.to_v6());
    }
    if (parsed.is_v6()) {
        return addressKey(address);
    }
    auto bytes = parsed.to_v4().to_bytes();
    bytes[3] = 0;
    return asio::ip::address_v4(bytes).to_string() + "/24";
}

} // namespace kerbo
