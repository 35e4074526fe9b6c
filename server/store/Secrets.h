#pragma once

#include <string>

namespace fretzel::server::secrets {

/// 256 random bits, in hexadecimal.
std::string randomToken();
/// A random password that is easy to copy by hand.
std::string randomPassword();

/// What is stored in place of a token. Tokens cannot be guessed, so a quick hash will do.
std::string digest(const std::string& token);

/// A salted Argon2id hash that carries its own parameters.
std::string hashPassword(const std::string& password);
/// False for an empty `hash`.
bool matchesHash(const std::string& password, const std::string& hash);

} // namespace fretzel::server::secrets
