// SPDX-License-Identifier: GPL-3.0-or-later
#include "sessioncrypto.h"

#include "codec.h"
#include "sodiuminit.h"

#include <sodium.h>

namespace kerbo {

namespace {

// Makes random session tokens and ids and derives hashes and tags from the tokens. newToken() and
// randomId() draw on randomBytes(), which makes sure libsodium is initialised first. tokenText()
// and parseTokenText() convert between raw bytes and hex, while tokenHash() and credentialTag()
// work on the raw bytes.
std::string randomBytes(std::size_t count)
{
    ensureSodium();
    std::string out(count, '\0');
    randombytes_buf(out.data(), out.size());
    return out;
}

} // namespace

std::string SessionCrypto::newToken()
{
    return randomBytes(kTokenBytes);
}

std::string SessionCrypto::tokenText(std::string_view token)
{
    return codec::hexEncode(token);
}

std::optional<std::string> SessionCrypto::parseTokenText(std::string_view text)
{
    // Exactly 64 characters, checked before anything is decoded; upper-case hex is accepted by
    // lowering it first.
    if (text.size() != kTokenBytes * 2) {
        return std::nullopt;
    }
    return codec::hexDecode(codec::asciiLower(text));
}

std::string SessionCrypto::tokenHash(std::string_view token)
{
    std::string out(crypto_generichash_BYTES, '\0');
    crypto_generichash(reinterpret_cast<unsigned char*>(out.data()), out.size(),
                       reinterpret_cast<const unsigned char*>(token.data()), token.size(), nullptr,
                       0);
    return out;
}

std::string SessionCrypto::credentialTag(std::string_view token, std::string_view email,
                                         std::string_view digest)
{
    // The e-mail compares without case, like the account lookup; the digest is hex either way.
    const std::string message = codec::asciiLower(email) + '\n' + codec::asciiLower(digest);
    std::string out(crypto_generichash_BYTES, '\0');
    // The token is the key here, so the same credentials get a different tag in each session.
    crypto_generichash(reinterpret_cast<unsigned char*>(out.data()), out.size(),
                       reinterpret_cast<const unsigned char*>(message.data()), message.size(),
                       reinterpret_cast<const unsigned char*>(token.data()), token.size());
    return out;
}

bool SessionCrypto::equal(std::string_view a, std::string_view b)
{
    // The sizes go first, because sodium_memcmp() reads a.size() bytes from both sides.
    return a.size() == b.size() && sodium_memcmp(a.data(), b.data(), a.size()) == 0;
}

std::string SessionCrypto::randomId(std::size_t bytes)
{
    return codec::base64UrlEncode(randomBytes(bytes));
}

} // namespace kerbo
