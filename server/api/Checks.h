#pragma once

#include <string>

/// Each check returns what is fit to be stored, or throws a `Refusal`.
namespace fretzel::server::checked {

std::string email(const std::string& text);
std::string password(const std::string& text);
/// May be empty.
std::string stageName(const std::string& text);
std::string png(const std::string& bytes);

} // namespace fretzel::server::checked
