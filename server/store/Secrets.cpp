/*
 * Makes random secrets and the forms in which they are stored, all through libsodium. Each public
 * function calls `prepareSodium` first, so callers need no setup of their own.
 */
#include "store/Secrets.h"

#include <sodium.h>

#include <array>
#include <stdexcept>

namespace fretzel::server::secrets {
namespace {

using Bytes = std::array<unsigned char, 32>;

// `sodium_init` may be called again at no harm: it returns 1 when already done, and only a
// negative result is a failure.
void prepareSodium() {
    if (sodium_init() < 0)
        throw std::runtime_error("libsodium cannot be started");
}

std::string hexadecimal(const Bytes& bytes) {
    // Two digits for each byte and the closing zero: 65 characters for 32 bytes.
    std::array<char, 2 * sizeof(Bytes) + 1> text{};
    return sodium_bin2hex(text.data(), text.size(), bytes.data(), bytes.size());
}

} // namespace

std::string randomToken() {
    prepareSodium();
    Bytes bytes{};
    randombytes_buf(bytes.data(), bytes.size());
    return hexadecimal(bytes);
}

std::string randomPassword() {
    constexpr std::string_view UNMISTAKABLE = "abcdefghjkmnpqrstuvwxyz23456789";
    constexpr std::size_t LENGTH = 12;
    prepareSodium();
    std::string password;
    // `randombytes_uniform` gives each of the 31 characters the same chance, which a plain
    // remainder of a random number would not.
    while (password.size() < LENGTH)
        password += UNMISTAKABLE[randombytes_uniform(UNMISTAKABLE.size())];
    return password;
}

// No key and no salt, so equal tokens give equal digests and a database lookup can find them.
// `hashPassword` differs at each call and cannot be used that way.
std::string digest(const std::string& token) {
    prepareSodium();
    Bytes bytes{};
    crypto_generichash(bytes.data(), bytes.size(), reinterpret_cast<const unsigned char*>(token.data()),
                       token.size(), nullptr, 0);
    return hexadecimal(bytes);
}

std::string hashPassword(const std::string& password) {
    prepareSodium();
    std::array<char, crypto_pwhash_STRBYTES> hash{};
    if (crypto_pwhash_str_alg(hash.data(), password.data(), password.size(),
                              crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE,
                              crypto_pwhash_ALG_ARGON2ID13) != 0)
        throw std::runtime_error("no memory to hash a password");
    return hash.data();
}

bool matchesHash(const std::string& password, const std::string& hash) {
    prepareSodium();
    // Salt and limits are read from `hash` itself, so hashes made under other limits still verify.
    return !hash.empty() && crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

} // namespace fretzel::server::secrets
