#include "courses/ChordBook.h"

#include "Text.h"

namespace fretzel::server {

ChordBook::ChordBook(const TextFile& file) {
    for (const auto& field : file.fields()) {
        const auto columns = words(field.value.english);
        if (columns.size() != 2 || columns[0].size() != STRING_COUNT || columns[1].size() != STRING_COUNT)
            file.fail(field.line, "expected six frets and six fingers, as in 'x32010 -32-1-'");
        for (int i = 0; i < STRING_COUNT; ++i) {
            if (columns[0][i] == 'x')
                continue;
            const auto fret = wholeNumber(columns[0].substr(i, 1), 0, 9);
            if (!fret)
                file.fail(field.line, "a fret is a digit, or x for a string that is not played");
            const int finger = wholeNumber(columns[1].substr(i, 1), 1, 4).value_or(0);
            _shapes[field.name].push_back({STRING_COUNT - i, *fret, finger});
        }
    }
}

std::vector<Position> ChordBook::shape(const std::string& name) const {
    const auto found = _shapes.find(name);
    return found == _shapes.end() ? std::vector<Position>{} : found->second;
}

} // namespace fretzel::server
