#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace fretzel::test {

/// Damages valid inputs at random. The same seed gives the same damage on every machine.
///
///     Mutator mutator(seed);
///     backend.answer(TestBackend::PROFILE, mutator.mutateJson(backend.profile));
class Mutator {
public:
    /// Each `round` of a seed is a sequence of its own.
    explicit Mutator(std::uint64_t seed, std::uint64_t round = 0);

    /// From 0 to `limit` - 1.
    [[nodiscard]] std::size_t below(std::size_t limit) { return next() % limit; }
    [[nodiscard]] bool oneIn(std::size_t times) { return below(times) == 0; }
    [[nodiscard]] const auto& pick(const auto& choices) { return choices[below(std::size(choices))]; }

    /// `bytes` with a few of them changed, cut out, repeated or cut off, and with some of the format's own
    /// `words` or an extreme number put in. The result need not be UTF-8.
    [[nodiscard]] std::string mutateBytes(std::string bytes, std::span<const std::string_view> words = {});

    /// `value` with a few of its members, at any depth, dropped, repeated, nested, swapped for another or
    /// given another type, an extreme number or an odd text. The result can always be dumped.
    [[nodiscard]] nlohmann::json mutateJson(nlohmann::json value);

private:
    [[nodiscard]] std::uint64_t next();
    [[nodiscard]] std::size_t editCount();
    void editBytes(std::string& bytes, std::span<const std::string_view> words);
    void editJson(nlohmann::json& root);
    void editContainer(nlohmann::json& container);

    std::uint64_t _state;
};

} // namespace fretzel::test
