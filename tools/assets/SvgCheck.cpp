/*
 * Reads an SVG's drawing attributes by strict grammars and throws at the first value that does not
 * fit, naming its line and element. `Scanner` moves through one value; the `is...` functions build
 * on it or on regular expressions to recognise a kind of value; `Checker` walks the elements and
 * picks the kind by attribute name. It goes through the text twice, first to gather the ids, so
 * that a reference may stand before the element it names. Attributes it does not know pass
 * unchecked.
 */
#include "assets/SvgCheck.h"

#include "assets/Failure.h"

#include <QColor>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>

#include <optional>

namespace fretzel::assets {
namespace {

/// Reads a value from its start, as SVG's grammars do: each reading takes what it recognises.
class Scanner {
public:
    explicit Scanner(QStringView text) : _text(text) {}

    [[nodiscard]] bool atEnd() const { return _at == _text.size(); }
    // Gives a null character at the end, which equals none of the characters tested for, so
    // callers can look ahead without checking the bounds.
    [[nodiscard]] QChar next() const { return atEnd() ? QChar() : _text[_at]; }
    // Judges by one character. A lone "+" passes here and is then refused by `number`.
    [[nodiscard]] bool startsNumber() const {
        const QChar c = next();
        return c.isDigit() || c == '.' || c == '+' || c == '-';
    }

    bool take(QChar c) {
        if (atEnd() || _text[_at] != c)
            return false;
        ++_at;
        return true;
    }

    void skipSpaces() {
        while (!atEnd() && (next() == ' ' || next() == '\t' || next() == '\n' || next() == '\r'))
            ++_at;
    }

    /// Spaces with at most one comma among them. False when a comma is not followed by a number.
    bool separator() {
        // Without a comma the answer is true even if nothing was skipped, because "1-2" is two
        // numbers in SVG. "1 , 2" passes, while "1,,2" and a trailing "1," do not.
        skipSpaces();
        if (!take(','))
            return true;
        skipSpaces();
        return startsNumber();
    }

    /// `[+-] (digits [. [digits]] | . digits) [(e|E) [+-] digits]`; an `e` that starts a unit is left.
    std::optional<double> number() {
        // Stops where the number can no longer go on: "1.5.5" gives 1.5 and leaves ".5" as the
        // next one.
        const qsizetype start = _at;
        if (next() == '+' || next() == '-')
            ++_at;
        const qsizetype whole = digits();
        qsizetype fraction = 0;
        if (take('.'))
            fraction = digits();
        // A sign or a point without digits is no number, and the position goes back so that
        // nothing is consumed.
        if (whole == 0 && fraction == 0) {
            _at = start;
            return std::nullopt;
        }
        // In "2e3" digits follow and the value is 2000. In "2em" none do, so the position returns
        // to the `e` and `word` can read the unit.
        if (next() == 'e' || next() == 'E') {
            const qsizetype mark = _at++;
            if (next() == '+' || next() == '-')
                ++_at;
            if (digits() == 0)
                _at = mark;
        }
        return _text.sliced(start, _at - start).toDouble();
    }

    /// An arc's flag: one digit, 0 or 1, which may touch what follows.
    bool flag() { return take('0') || take('1'); }

    // Counts the percent sign as a letter so that it can be read as a unit. The word is empty when
    // neither comes next.
    QStringView word() {
        const qsizetype start = _at;
        while (!atEnd() && (next().isLetter() || next() == '%'))
            ++_at;
        return _text.sliced(start, _at - start);
    }

private:
    qsizetype digits() {
        const qsizetype start = _at;
        while (!atEnd() && next().isDigit())
            ++_at;
        return _at - start;
    }

    // A view, so the text has to outlive the scanner.
    QStringView _text;
    qsizetype _at = 0;
};

/// The numbers of a list separated by spaces or commas; none when it is not one.
std::optional<std::vector<double>> numbers(QStringView text) {
    // Blank text gives an empty list rather than none, so callers that need a value have to check
    // the size.
    Scanner scanner(text);
    std::vector<double> values;
    scanner.skipSpaces();
    while (!scanner.atEnd()) {
        const auto value = scanner.number();
        if (!value || !scanner.separator())
            return std::nullopt;
        values.push_back(*value);
    }
    return values;
}

// `counts` holds the lengths allowed, not a range: {1, 20} accepts 1 or 20 numbers and refuses 2.
bool isNumberList(QStringView text, std::initializer_list<std::size_t> counts) {
    const auto values = numbers(text);
    return values && std::ranges::find(counts, values->size()) != counts.end();
}

// Reads functions one after another, each with a known name and a fitting number of arguments.
// "rotate(45 10)" is refused because rotate takes 1 or 3. Blank text passes as a list of no
// transforms.
bool isTransformList(QStringView text) {
    struct Function {
        const char* name;
        std::initializer_list<std::size_t> counts;
    };
    static const Function FUNCTIONS[] = {{"matrix", {6}},    {"translate", {1, 2}}, {"scale", {1, 2}},
                                         {"rotate", {1, 3}}, {"skewX", {1}},        {"skewY", {1}}};
    Scanner scanner(text);
    scanner.skipSpaces();
    while (!scanner.atEnd()) {
        const QStringView name = scanner.word();
        const auto* function = std::ranges::find_if(
            FUNCTIONS, [&](const Function& known) { return name == QLatin1String(known.name); });
        scanner.skipSpaces();
        if (function == std::end(FUNCTIONS) || !scanner.take('('))
            return false;
        std::size_t count = 0;
        scanner.skipSpaces();
        // Ends at the first thing that cannot start a number, which then has to be the closing
        // bracket. In "translate(10,)" the separator already fails, since no number follows the
        // comma.
        while (scanner.startsNumber()) {
            if (!scanner.number() || !scanner.separator())
                return false;
            ++count;
        }
        if (!scanner.take(')') || std::ranges::find(function->counts, count) == function->counts.end())
            return false;
        scanner.skipSpaces();
        // One comma may stand between two functions, but not after the last: "scale(2)," is
        // refused.
        if (scanner.take(',') && (scanner.skipSpaces(), scanner.atEnd()))
            return false;
    }
    return true;
}

/// A path is drawn up to its first mistake, so a mistake anywhere is refused.
bool isPathData(QStringView text) {
    // A command's position here is the index of its argument count in ARGUMENTS, so the two have
    // to be changed together.
    static const QString COMMANDS = "MmZzLlHhVvCcSsQqTtAa";
    static const int ARGUMENTS[] = {2, 2, 0, 0, 2, 2, 1, 1, 1, 1, 6, 6, 4, 4, 4, 4, 2, 2, 7, 7};
    Scanner scanner(text);
    scanner.skipSpaces();
    // A path has to begin with a move. Empty text is refused here too.
    if (scanner.next() != 'M' && scanner.next() != 'm')
        return false;
    while (!scanner.atEnd()) {
        const qsizetype command = COMMANDS.indexOf(scanner.next());
        if (command < 0)
            return false;
        // Steps over the command letter, which the lookup above has only looked at.
        scanner.take(scanner.next());
        scanner.skipSpaces();
        const int count = ARGUMENTS[command];
        // Closing the path takes no numbers. One that follows it anyway is looked up as a command
        // in the next round and refused.
        if (count == 0)
            continue;
        // More numbers repeat the command, but only in full sets: "L1 2 3 4" draws two lines,
        // while "L1 2 3" fails when the second set lacks its second number.
        do {
            for (int i = 0; i < count; ++i) {
                // The fourth and fifth arguments of an arc are flags and may run into the next
                // number. In "a1 1 0 0110 10" the text "0110" is flag 0, flag 1 and the number 10;
                // read as a number, it would swallow all three.
                const bool isFlag = count == 7 && (i == 3 || i == 4);
                if (!(isFlag ? scanner.flag() : scanner.number().has_value()) || !scanner.separator())
                    return false;
            }
        } while (scanner.startsNumber());
    }
    return true;
}

// A number with at most one unit directly after it. In "10 px" the word read at the space is
// empty, the text is not at its end, and the value is refused. With `mayBeNegative` false, zero
// still passes.
bool isLength(QStringView text, bool mayBeNegative = true) {
    static const QStringList UNITS = {"", "px", "pt", "pc", "mm", "cm", "in", "em", "ex", "%"};
    Scanner scanner(text.trimmed());
    const auto value = scanner.number();
    return value && (mayBeNegative || *value >= 0) && UNITS.contains(scanner.word()) && scanner.atEnd();
}

/// A number, or a percentage.
bool isFraction(const QString& text) {
    // Checks the form and not the range, so 1.5 and -20% pass.
    const QString number = text.trimmed();
    return isNumberList(number.endsWith('%') ? number.chopped(1) : number, {1});
}

// Unlike `numbers`, this allows a unit on each item, as in "4px 2". An empty list is refused.
bool isLengthList(QStringView text) {
    const QStringList items = text.toString().split(QRegularExpression("[\\s,]+"), Qt::SkipEmptyParts);
    return !items.isEmpty() && std::ranges::all_of(items, [](const QString& item) { return isLength(item); });
}

bool isColor(const QString& text) {
    // Hex colours have 3, 4, 6 or 8 digits. The function pattern checks the shape alone: one
    // argument and two or three more, each after a comma, a slash or a space. Letters are let
    // through for units such as "120deg".
    static const QRegularExpression HEX("^#([0-9A-Fa-f]{3,4}|[0-9A-Fa-f]{6}|[0-9A-Fa-f]{8})$");
    static const QRegularExpression FUNCTION(
        R"(^(rgba?|hsla?)\(\s*[-+.\d%a-z]+(\s*[,/\s]\s*[-+.\d%a-z]+){2,3}\s*\)$)");
    static const QStringList NAMES = [] {
        QStringList names = QColor::colorNames();
        names << "currentcolor";
        return names;
    }();
    const QString color = text.trimmed();
    // The function pattern and the names are in lower case, so the text is lowered to match; the
    // hex pattern takes both cases itself.
    return HEX.match(color).hasMatch() || FUNCTION.match(color.toLower()).hasMatch() ||
           NAMES.contains(color.toLower());
}

// An odd count would leave a point without its second coordinate.
bool isCoordinatePairs(QStringView text) {
    const auto values = numbers(text);
    return values && !values->empty() && values->size() % 2 == 0;
}

/// The id that a `url(#id)` names; none when the text is not such a reference.
std::optional<QString> urlTarget(const QString& text, QString* rest = nullptr) {
    // For "url(#a) red" the id is "a" and the rest is "red". A url without the # does not match
    // and counts as no reference.
    static const QRegularExpression URL(R"(^\s*url\(\s*['"]?#([^'")\s]+)['"]?\s*\)\s*(.*)$)");
    const auto match = URL.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    if (rest)
        *rest = match.captured(2);
    return match.captured(1);
}

// Serves for one `check`: `_ids` is not cleared, so a second run would take every id for a
// duplicate. `_element` and `_line` have to be set before anything is tested, because `refuse`
// builds its message from them.
class Checker {
public:
    explicit Checker(const QString& svg) : _svg(svg) {}

    void check() {
        // Has to come first, as the tests of references below look ids up in `_ids`.
        collectIds();
        QXmlStreamReader reader(_svg);
        // Names then arrive as written, prefix included, which is how "xlink:href" is recognised,
        // and an undeclared prefix is no error.
        reader.setNamespaceProcessing(false);
        while (!reader.atEnd()) {
            if (reader.readNext() != QXmlStreamReader::StartElement)
                continue;
            _element = reader.qualifiedName().toString();
            _line = reader.lineNumber();
            if (_element == "feDropShadow" || _element == "textPath")
                refuse("is not drawn at all");
            for (const QXmlStreamAttribute& attribute : reader.attributes())
                checkAttribute(attribute.qualifiedName().toString(), attribute.value().toString());
        }
        // Malformed XML ends the loop as the end of the text does, so the two are told apart here.
        // `collectIds` stops at the same place without a word and leaves the report to this pass.
        if (reader.hasError())
            fail(QString("line %1: %2").arg(reader.lineNumber()).arg(reader.errorString()));
    }

private:
    void collectIds() {
        QXmlStreamReader reader(_svg);
        reader.setNamespaceProcessing(false);
        while (!reader.atEnd()) {
            if (reader.readNext() != QXmlStreamReader::StartElement)
                continue;
            const QString id = reader.attributes().value("id").toString();
            if (id.isEmpty())
                continue;
            if (!_ids.contains(id)) {
                _ids.insert(id);
                continue;
            }
            // Set here because `check` has not reached any element yet.
            _line = reader.lineNumber();
            _element = reader.qualifiedName().toString();
            refuse("id=\"" + id + "\" is given twice, and a reference finds only one of them");
        }
    }

    /// The drawing attributes; the others are left alone.
    void checkAttribute(const QString& name, const QString& value) {
        static const QSet<QString> COORDINATES{"x",  "y",  "cx", "cy", "fx", "fy",
                                               "x1", "y1", "x2", "y2", "dx", "dy"};
        static const QSet<QString> SIZES{"width", "height", "r", "rx", "ry"};
        // In text, x, y, dx and dy may list a length for each character, as in x="0 10 20". Their
        // test therefore has to come before the one for COORDINATES, which holds the same names
        // and accepts a single length.
        const bool isText = _element == "text" || _element == "tspan";
        // The first matching branch decides. An href is looked up only when it starts with #;
        // other targets pass as they are. What matches nothing goes on to `checkProperty`.
        if (name == "style")
            checkStyle(value);
        else if (name == "transform" || name == "gradientTransform" || name == "patternTransform")
            expect(name, value, isTransformList(value), "a transform");
        else if (name == "d")
            expect(name, value, isPathData(value), "path data");
        else if (name == "href" || name == "xlink:href")
            expect(name, value, !value.startsWith('#') || _ids.contains(value.sliced(1)),
                   "a reference to an element");
        else if (isText && (name == "x" || name == "y" || name == "dx" || name == "dy"))
            expect(name, value, isLengthList(value), "a list of lengths");
        else if (COORDINATES.contains(name))
            expect(name, value, isLength(value), "a length");
        else if (SIZES.contains(name))
            expect(name, value, value == "auto" || isLength(value, false), "a length");
        else if (name == "viewBox")
            expect(name, value, isNumberList(value, {4}), "a box");
        else if (name == "points")
            expect(name, value, isCoordinatePairs(value), "pairs of coordinates");
        else if (name == "offset")
            expect(name, value, isFraction(value), "an offset");
        else if (name == "values" && _element == "feColorMatrix")
            expect(name, value, isNumberList(value, {1, 20}), "a matrix");
        else if (name == "baseFrequency" || name == "stdDeviation")
            expect(name, value, isNumberList(value, {1, 2}), "a number");
        else if (name == "numOctaves" || name == "seed")
            expect(name, value, isNumberList(value, {1}), "a number");
        else
            checkProperty(name, value);
    }

    /// What may be written either as an attribute or in a style.
    void checkProperty(const QString& name, const QString& value) {
        struct Keywords {
            const char* property;
            QStringList words;
        };
        // Properties whose value is one word out of a fixed set. The comparison is exact, so
        // "Round" is refused for stroke-linecap.
        static const Keywords KEYWORDS[] = {
            {"stroke-linecap", {"butt", "round", "square"}},
            {"stroke-linejoin", {"miter", "miter-clip", "round", "bevel", "arcs"}},
            {"fill-rule", {"nonzero", "evenodd"}},
            {"clip-rule", {"nonzero", "evenodd"}},
            {"text-anchor", {"start", "middle", "end"}},
            {"font-style", {"normal", "italic", "oblique"}},
            {"visibility", {"visible", "hidden", "collapse"}},
            {"gradientUnits", {"userSpaceOnUse", "objectBoundingBox"}},
            {"patternUnits", {"userSpaceOnUse", "objectBoundingBox"}},
            {"patternContentUnits", {"userSpaceOnUse", "objectBoundingBox"}},
            {"clipPathUnits", {"userSpaceOnUse", "objectBoundingBox"}},
            {"maskUnits", {"userSpaceOnUse", "objectBoundingBox"}},
            {"filterUnits", {"userSpaceOnUse", "objectBoundingBox"}},
            {"spreadMethod", {"pad", "reflect", "repeat"}},
            {"dominant-baseline",
             {"auto", "alphabetic", "ideographic", "middle", "central", "mathematical", "hanging", "text-top",
              "text-bottom"}},
        };
        const QString word = value.trimmed();
        // Accepted for every name that reaches this method, before the value's kind is looked at.
        if (word == "inherit")
            return;
        // A name found neither in these branches nor in KEYWORDS, such as font-family, passes
        // without a test. A property that should be checked needs an entry here.
        if (name == "fill" || name == "stroke")
            checkPaint(name, value);
        else if (QSet<QString>{"stop-color", "flood-color", "lighting-color", "color"}.contains(name))
            expect(name, value, isColor(value), "a colour");
        else if (QSet<QString>{"opacity", "fill-opacity", "stroke-opacity", "stop-opacity", "flood-opacity"}
                     .contains(name))
            expect(name, value, isFraction(value), "an opacity");
        else if (name == "stroke-width")
            expect(name, value, isLength(value, false), "a width");
        else if (name == "stroke-dashoffset")
            expect(name, value, isLength(value), "a length");
        else if (name == "stroke-miterlimit")
            expect(name, value, isNumberList(value, {1}), "a number");
        else if (name == "stroke-dasharray")
            expect(name, value, word == "none" || isLengthList(value), "a dash pattern");
        else if (name == "font-size")
            expect(name, value,
                   isLength(value, false) || QStringList{"xx-small", "x-small", "small", "medium", "large",
                                                         "x-large", "xx-large", "larger", "smaller"}
                                                 .contains(word),
                   "a size");
        else if (name == "font-weight")
            expect(name, value,
                   QStringList{"normal", "bold", "bolder", "lighter"}.contains(word) ||
                       (isNumberList(word, {1}) && word.toDouble() >= 1 && word.toDouble() <= 1000),
                   "a weight");
        else if (name == "letter-spacing" || name == "word-spacing")
            expect(name, value, word == "normal" || isLength(value), "a spacing");
        else if (name == "paint-order")
            expect(name, value,
                   word == "normal" ||
                       std::ranges::all_of(word.split(' ', Qt::SkipEmptyParts),
                                           [](const QString& part) {
                                               // Looks at each word by itself, so "stroke" alone
                                               // passes, and so would "fill fill".
                                               return QStringList{"fill", "stroke", "markers"}.contains(part);
                                           }),
                   "an order");
        else if (QSet<QString>{"clip-path", "mask", "filter", "marker-start", "marker-mid", "marker-end"}
                     .contains(name))
            expect(name, value, word == "none" || isReference(value), "a reference to an element");
        else
            for (const Keywords& keywords : KEYWORDS)
                if (name == QLatin1String(keywords.property))
                    expect(name, value, keywords.words.contains(word), "one of its words");
    }

    // A paint may be a reference followed by a fallback. In "url(#a) red" the id has to exist and
    // "red" has to be a paint; "url(#a)" needs no fallback. Without a reference the whole value
    // has to be a paint, so an empty one is refused.
    void checkPaint(const QString& name, const QString& value) {
        QString fallback;
        const auto target = urlTarget(value, &fallback);
        if (target)
            expect(name, value, _ids.contains(*target), "a reference to an element");
        const QString paint = target ? fallback.trimmed() : value.trimmed();
        if (!target || !paint.isEmpty())
            expect(name, value,
                   paint == "none" || paint == "context-fill" || paint == "context-stroke" || isColor(paint),
                   "a paint");
    }

    // Stricter than `checkPaint`: nothing may follow the reference, so a filter of two, "url(#a)
    // url(#b)", is refused.
    bool isReference(const QString& value) const {
        QString rest;
        const auto target = urlTarget(value, &rest);
        return target && _ids.contains(*target) && rest.trimmed().isEmpty();
    }

    // Splits at semicolons and then at the first colon. Blank pieces, as in "fill:red; ;", are
    // skipped. Declarations go straight to `checkProperty`, so names that only `checkAttribute`
    // knows, such as width, are not tested in a style.
    void checkStyle(const QString& style) {
        for (const QString& declaration : style.split(';', Qt::SkipEmptyParts)) {
            const qsizetype colon = declaration.indexOf(':');
            if (colon < 0) {
                if (!declaration.trimmed().isEmpty())
                    refuse("style=\"" + style + "\" cannot be read");
                continue;
            }
            checkProperty(declaration.first(colon).trimmed(), declaration.sliced(colon + 1).trimmed());
        }
    }

    // The caller has already done the test; this turns a false result into the message and the
    // throw.
    void expect(const QString& name, const QString& value, bool isReadable, const QString& what) const {
        if (!isReadable)
            refuse(name + "=\"" + value + "\" cannot be read as " + what + "; the renderer would drop it");
    }

    [[noreturn]] void refuse(const QString& problem) const {
        fail(QString("line %1: <%2> %3").arg(_line).arg(_element, problem));
    }

    // A reference, so the string has to live as long as the checker.
    const QString& _svg;
    QSet<QString> _ids;
    QString _element;
    qint64 _line = 0;
};

} // namespace

void checkSvg(const QString& svg) {
    Checker(svg).check();
}

} // namespace fretzel::assets
