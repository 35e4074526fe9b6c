/*
 * Turns valid input into damaged input, either as raw bytes or as a JSON tree. Both entry points
 * draw a small number of edits and apply them one after another, so later edits work on the
 * results of earlier ones. Each choice comes from one generator state, which makes the order of
 * draws part of the result: an added or moved draw changes what a seed produces. Strings inside
 * JSON go through the byte edits too, and are then made valid UTF-8 again.
 */
#include "support/Mutator.h"

#include <vector>

namespace fretzel::test {
namespace {

using Json = nlohmann::json;

constexpr std::size_t MOST_EDITS = 4;
constexpr std::size_t LONGEST_SLICE = 24;
constexpr std::size_t MOST_REPEATS = 40;
/// A little more than the application reads.
constexpr std::size_t DEEPEST_NESTING = 70;

// clang-format off
constexpr std::string_view NUMBERS[] = {
    "0", "-1", "1", "7", "16", "75", "101", "65536", "0.5", "-0.0", "1e-320", "1000000000", "-1000000000",
    "2147483647", "2147483648", "-2147483649", "253402300799999", "9223372036854775807", "-9223372036854775808",
    "18446744073709551615", "99999999999999999999999", "1.7e308", "-1.7e308"};

// The entry with a length of 3 keeps its null byte; a plain literal would end there.
constexpr std::string_view TEXTS[] = {
    "", " ", "null", "true", "NaN", "-inf", "1e999", "success", "fail", "no_active_session", "F2", "MY_PROGRESS",
    ".", "..", "../../x?y=#z", "%", "%00", "file:///etc/passwd", "http://", "https://[", "${index}", "${",
    "<b>&amp;", "a\r\nb\tc", {"a\0b", 3}, "Жж ñ 弦 🎸", "\u202Eabc\u0301", "[]", "{}", "[null,1,{}]",
    "2024-02-30T25:61:00Z", "0000-01-01", "Dec 31, 9999 11:59:59 PM", "Thu, 01 Jan 1970 00:00:00 GMT+9999"};
// clang-format on

void collect(Json& value, std::vector<Json*>& nodes) {
    // The root goes in first, so the list is never empty. The pointers hold only until the tree is
    // changed.
    nodes.push_back(&value);
    if (value.is_structured())
        for (Json& member : value)
            collect(member, nodes);
}

std::string repeated(std::string_view text, std::size_t times) {
    std::string all;
    while (times-- > 0)
        all += text;
    return all;
}

/// `text` with U+FFFD for the bytes that are not UTF-8.
Json validText(const std::string& text) {
    // Dumping with replacement and parsing back repairs the text. Left as it was, a later plain
    // dump() would throw.
    return Json::parse(Json(text).dump(-1, ' ', false, Json::error_handler_t::replace));
}

Json nested(Json value, std::size_t depth) {
    // A value of 7 with depth 2 becomes [[7]].
    while (depth-- > 0)
        value = Json::array({std::move(value)});
    return value;
}

} // namespace

Mutator::Mutator(std::uint64_t seed, std::uint64_t round) : _state(seed) {
    // The seed is mixed before the round is added; otherwise seed 1 with round 1 would equal seed
    // 2 with round 0. The second mix spreads neighbouring rounds apart.
    _state = next() + round;
    _state = next();
}

std::string Mutator::mutateBytes(std::string bytes, std::span<const std::string_view> words) {
    for (std::size_t edits = editCount(); edits > 0; --edits)
        editBytes(bytes, words);
    return bytes;
}

Json Mutator::mutateJson(Json value) {
    for (std::size_t edits = editCount(); edits > 0; --edits)
        editJson(value);
    return value;
}

// SplitMix64: the standard distributions differ from library to library.
std::uint64_t Mutator::next() {
    std::uint64_t mixed = _state += 0x9E3779B97F4A7C15;
    mixed = (mixed ^ mixed >> 30) * 0xBF58476D1CE4E5B9;
    mixed = (mixed ^ mixed >> 27) * 0x94D049BB133111EB;
    return mixed ^ mixed >> 31;
}

std::size_t Mutator::editCount() {
    return 1 + below(MOST_EDITS);
}

void Mutator::editBytes(std::string& bytes, std::span<const std::string_view> words) {
    // EDITS stays last, as it serves as the number of kinds.
    enum Edit { FLIP, OVERWRITE, ERASE, REPEAT, COPY, NUMBER, WORD, CUT_OFF, EDITS };
    constexpr char DIGITS[] = "0123456789";
    // May be one past the last byte, so that empty input works and edits can append. The slice is
    // then empty.
    const std::size_t at = below(bytes.size() + 1);
    const std::string slice = bytes.substr(at, 1 + below(LONGEST_SLICE));
    switch (below(EDITS)) {
    case FLIP:
        if (at < bytes.size())
            bytes[at] = static_cast<char>(bytes[at] ^ 1 << below(8));
        break;
    case OVERWRITE:
        // At the end there is nothing to replace, and the byte is appended.
        bytes.replace(at, 1, 1, static_cast<char>(next()));
        break;
    case ERASE:
        bytes.erase(at, slice.size());
        break;
    case REPEAT:
        bytes.insert(at, repeated(slice, 1 + below(MOST_REPEATS)));
        break;
    case COPY:
        bytes.insert(below(bytes.size() + 1), slice);
        break;
    case NUMBER: {
        // Takes the digits from `at` on: in "abc 120" with `at` 5, only "20" is replaced. Without
        // a digit, `start` is the end and the number is appended. A search that finds nothing
        // yields npos, whose oversized count replace() cuts to the end.
        const std::size_t start = std::min(bytes.find_first_of(DIGITS, at), bytes.size());
        bytes.replace(start, bytes.find_first_not_of(DIGITS, start) - start, pick(NUMBERS));
        break;
    }
    case WORD: {
        const std::string_view word = words.empty() ? pick(TEXTS) : pick(words);
        // Half the time the word overwrites as many bytes as it has, else it is inserted.
        bytes.replace(at, oneIn(2) ? word.size() : 0, word);
        break;
    }
    case CUT_OFF:
        bytes.resize(at);
        break;
    }
}

void Mutator::editJson(Json& root) {
    enum Edit { SAME_TYPE, NUMBER, TEXT, SPELLED_NUMBER, EMPTY, SWAP, NEST, EDITS };
    // Gathered anew for each edit, because the previous one may have left pointers dangling.
    std::vector<Json*> nodes;
    collect(root, nodes);
    Json& node = *pick(nodes);
    // Two times in three a filled container only loses or repeats a member; otherwise it is
    // replaced or nested whole, like a scalar.
    if (node.is_structured() && !node.empty() && !oneIn(3))
        return editContainer(node);

    switch (below(EDITS)) {
    case SAME_TYPE:
        if (node.is_string()) {
            node = validText(mutateBytes(node.get<std::string>()));
            break;
        }
        // Anything but a string gets a number instead.
        [[fallthrough]];
    case NUMBER:
        // Parsed, so it becomes a number, while SPELLED_NUMBER stores the same characters as a
        // string.
        node = Json::parse(pick(NUMBERS));
        break;
    case TEXT: {
        const std::string_view text = pick(TEXTS);
        // One time in four the text is repeated, up to 1600 times.
        node = repeated(text, oneIn(4) ? 1 + below(MOST_REPEATS * MOST_REPEATS) : 1);
        break;
    }
    case SPELLED_NUMBER:
        node = pick(NUMBERS);
        break;
    case EMPTY:
        node = Json::parse(pick(std::array{"null", "true", "false", "[]", "{}"}));
        break;
    case SWAP:
        // Copied first, as the picked node may lie inside this one or contain it.
        node = Json(*pick(nodes));
        break;
    case NEST:
        node = nested(std::move(node), oneIn(4) ? 1 + below(DEEPEST_NESTING) : 1);
        break;
    }
}

void Mutator::editContainer(Json& container) {
    // The container must not be empty, or below() would divide by zero; editJson checks this.
    const auto member = std::next(container.begin(), static_cast<std::ptrdiff_t>(below(container.size())));
    // Only arrays can repeat a member, 1 to 24 times, since an object's keys are unique.
    if (container.is_array() && oneIn(2))
        container.insert(member, 1 + below(LONGEST_SLICE), Json(*member));
    else
        container.erase(member);
}

} // namespace fretzel::test
