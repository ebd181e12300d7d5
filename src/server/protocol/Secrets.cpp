/*
 * Makes random secrets, checks their form and hashes them through OpenSSL, all as lower-case
 * hexadecimal with two digits to a byte.
 */
#include "server/protocol/Secrets.h"

#include <fmt/format.h>
#include <openssl/rand.h>
#include <openssl/sha.h>
#include <vector>

namespace Kel::Protocol {

namespace {

std::string ToHex(const std::vector<unsigned char>& _bytes)
{
    return fmt::format("{:02x}", fmt::join(_bytes, ""));
}

} // namespace

std::string RandomHex(size_t _bytes)
{
    std::vector<unsigned char> bytes(_bytes);
    // Throwing here keeps a buffer that was not filled from going out as a secret.
    if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1)
        throw std::runtime_error("the system gives no random numbers");
    return ToHex(bytes);
}

bool IsHex(std::string_view _text, size_t _bytes)
{
    // For 16 bytes it takes exactly 32 digits, and it refuses capitals, which ToHex never writes.
    return _text.size() == 2 * _bytes && _text.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

std::string Hash(std::string_view _secret)
{
    std::vector<unsigned char> digest(SHA256_DIGEST_LENGTH);
    SHA256(reinterpret_cast<const unsigned char*>(_secret.data()), _secret.size(), digest.data());
    return ToHex(digest);
}

} // namespace Kel::Protocol
