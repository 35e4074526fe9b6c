/*
 * Computes an expression while reading it, without building a tree. `evaluate` hands the text to a
 * `Parser`, whose methods call one another from the loosest operators down to single values and
 * eat the text from the front of `_rest`. Brackets and function arguments start again at the
 * loosest level. Errors leave through `fail`, so no method returns a failure value.
 */
#include "assets/Expression.h"

#include "assets/Failure.h"

#include <QRandomGenerator>
#include <QtMath>

#include <algorithm>
#include <cmath>

namespace fretzel::assets {
namespace {

struct Function {
    const char* name;
    int arguments;
    double (*apply)(double, double);
};

// The angle of sin and cos is turned from degrees into radians. rand builds a fresh generator from
// its rounded seed on each call, so rand(1.2) and rand(1.4) both use seed 1 and give the same
// number. Functions of one argument ignore the second, which `call` passes as 0.
constexpr Function FUNCTIONS[] = {
    {"abs", 1, [](double a, double) { return std::abs(a); }},
    {"floor", 1, [](double a, double) { return std::floor(a); }},
    {"sqrt", 1, [](double a, double) { return std::sqrt(a); }},
    {"sin", 1, [](double a, double) { return std::sin(qDegreesToRadians(a)); }},
    {"cos", 1, [](double a, double) { return std::cos(qDegreesToRadians(a)); }},
    {"rand", 1, [](double a, double) { return QRandomGenerator(quint32(qRound(a))).generateDouble(); }},
    {"min", 2, [](double a, double b) { return std::min(a, b); }},
    {"max", 2, [](double a, double b) { return std::max(a, b); }},
    {"pow", 2, [](double a, double b) { return std::pow(a, b); }},
};

/// Recursive descent, one function to a level of precedence.
class Parser {
public:
    Parser(const QString& text, const Variables& variables) : _rest(text), _variables(variables) {}

    // Text left over after a complete expression is an error: "1 2" stops after the 1 and is
    // refused for the 2.
    double whole() {
        const double value = comparison();
        if (!_rest.trimmed().isEmpty())
            fail("unexpected \"" + _rest.toString() + '"');
        return value;
    }

private:
    // Takes one comparison at most. In "1 < 2 < 3" the second sign is left over, and the caller
    // refuses it.
    double comparison() {
        const double left = sum();
        if (take(u"<"))
            return left < sum();
        if (take(u">"))
            return left > sum();
        return take(u"==") ? left == sum() : left;
    }

    // Looping rather than recursing groups from the left: 10 - 4 - 3 is 6 - 3 = 3, not 10 - 1 = 9.
    double sum() {
        for (double value = product();;) {
            if (take(u"+"))
                value += product();
            else if (take(u"-"))
                value -= product();
            else
                return value;
        }
    }

    // `fmod` keeps the sign of its left side, so -7 % 3 is -1.
    double product() {
        for (double value = factor();;) {
            if (take(u"*"))
                value *= factor();
            else if (take(u"/"))
                value /= factor();
            else if (take(u"%"))
                value = std::fmod(value, factor());
            else
                return value;
        }
    }

    double factor() {
        if (take(u"-"))
            return -factor();
        // A bracket may hold a comparison, which makes "(a > 2) * 5" either 5 or 0.
        if (take(u"(")) {
            const double value = comparison();
            expect(u")");
            return value;
        }
        const QString word = takeWord();
        if (take(u"("))
            return call(word);
        bool isNumber = false;
        // A word that names no variable stands for itself, which is how literals such as "2.5" are
        // read. A variable's value has to be a plain number, as it is not evaluated in turn.
        const double value = _variables.value(word, word).toDouble(&isNumber);
        if (!isNumber)
            fail('"' + word + "\" is not set, or not a number");
        return value;
    }

    double call(const QString& name) {
        const auto function = std::ranges::find_if(FUNCTIONS, [&](auto& f) { return name == f.name; });
        if (function == std::end(FUNCTIONS))
            fail("no function \"" + name + '"');
        const double first = comparison();
        double second = 0;
        if (function->arguments == 2) {
            expect(u",");
            second = comparison();
        }
        expect(u")");
        return function->apply(first, second);
    }

    // Relies on an earlier `take` to have removed leading spaces. Signs end a word, so "1e3" is
    // one number but "1e-3" breaks after the "1e" and is refused.
    QString takeWord() {
        const auto end = std::ranges::find_if_not(
            _rest, [](QChar c) { return c.isLetterOrNumber() || c == '_' || c == '.'; });
        const QString word = _rest.first(end - _rest.begin()).toString();
        _rest = _rest.sliced(word.size());
        return word;
    }

    bool take(QStringView token) {
        _rest = _rest.trimmed();
        if (!_rest.startsWith(token))
            return false;
        _rest = _rest.sliced(token.size());
        return true;
    }

    void expect(QStringView token) {
        if (!take(token))
            fail("missing \"" + token.toString() + '"');
    }

    // A view of the caller's string, which has to outlive the parser.
    QStringView _rest;
    const Variables& _variables;
};

} // namespace

double evaluate(const QString& expression, const Variables& variables) {
    const double value = Parser(expression, variables).whole();
    // Division by zero or the root of a negative number gives infinity or NaN without throwing, so
    // it is caught here.
    if (!std::isfinite(value))
        fail('"' + expression + "\" has no finite value");
    return value;
}

} // namespace fretzel::assets
