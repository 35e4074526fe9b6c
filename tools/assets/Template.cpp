/*
 * Expands a small template language line by line into plain text. Fields are filled in first; then
 * a line is either appended to the output or, if it starts with `@`, carried out as a directive. A
 * block runs by calling expandLines again on a range of the same lines. These nested calls share
 * the cursor `_current`, which must stand on the closing `@end` when a block is done, so that the
 * caller's increment steps past it. An include gets an Expander of its own.
 */
#include "assets/Template.h"

#include "assets/Failure.h"
#include "assets/Files.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>

namespace fretzel::assets {
namespace {

/// What `${field}` stands for: a variable's text, or a number; `field:3` pads it with zeros to three digits.
QString fieldValue(const QString& field, const Variables& variables) {
    if (variables.contains(field))
        return variables[field];
    constexpr double PRECISION = 1e4;
    // Rounds to four decimals, and adding 0.0 turns -0 into 0. A value of 7 with `:3` gives 007;
    // without a colon the width is 0 and nothing is padded.
    const double value = std::round(evaluate(field.section(':', 0, 0), variables) * PRECISION) / PRECISION;
    return QString::number(value + 0.0, 'g', 10).rightJustified(field.section(':', 1).toInt(), '0');
}

// With i = 2, `${a${i}}` becomes `${a2}` and is then looked up in turn. A value that itself holds
// a field is filled in too, since each search covers the whole line.
QString substitute(QString line, const Variables& variables) {
    // From the right, so that a field inside another is filled first.
    for (qsizetype start; (start = line.lastIndexOf("${")) >= 0;) {
        const qsizetype end = line.indexOf('}', start);
        if (end < 0)
            fail("missing \"}\"");
        line.replace(start, end - start + 1, fieldValue(line.sliced(start + 2, end - start - 2), variables));
    }
    return line;
}

/// The values of a loop, with each `first..last` spelled out.
QStringList loopValues(const QStringList& words) {
    static const QRegularExpression RANGE(R"(^(-?\d+)\.\.(-?\d+)$)");
    QStringList values;
    for (const QString& word : words) {
        const auto range = RANGE.match(word);
        // Both ends are included: `1..3` gives 1, 2 and 3, while `3..1` gives nothing.
        if (!range.hasMatch())
            values << word;
        else
            for (int i = range.captured(1).toInt(); i <= range.captured(2).toInt(); ++i)
                values << QString::number(i);
    }
    return values;
}

class Expander {
public:
    explicit Expander(const QString& path) : _path(path), _lines(QString(readFile(path)).split('\n')) {}

    QString expand(Variables variables) {
        try {
            expandLines(0, _lines.size(), variables);
        } catch (const std::runtime_error& error) {
            // The cursor still stands on the line that failed, even inside a block. An error from
            // an included file passes through here again and gets this file's place put in front.
            fail(QString("%1:%2: %3").arg(_path).arg(_current + 1).arg(error.what()));
        }
        return _output;
    }

private:
    void expandLines(qsizetype first, qsizetype end, Variables& variables) {
        for (_current = first; _current < end; ++_current) {
            // Filled in before the words are split, so a value with spaces needs quotes around its
            // field to stay one word.
            const QString line = substitute(_lines[_current], variables).trimmed();
            if (line.startsWith('@'))
                carryOut(QProcess::splitCommand(line), variables);
            else
                _output += line + '\n';
        }
    }

    void carryOut(QStringList words, Variables& variables) {
        const QString directive = words.takeFirst();
        if (directive == "@let")
            variables = withAssignments(variables, words);
        else if (directive == "@include" && !words.isEmpty())
            _output += expandTemplate(QFileInfo(_path).dir().filePath(words.first()),
                                      withAssignments(variables, words.sliced(1)));
        else if (directive == "@if")
            branch(evaluate(words.join(' '), variables) != 0, variables);
        else if (directive == "@for")
            loop(words, variables);
        else
            fail("cannot carry out " + directive);
    }

    // Takes the variables by reference, so a `@let` inside the block still holds after it.
    void branch(bool taken, Variables& variables) {
        const qsizetype end = blockEnd();
        if (taken)
            expandLines(_current + 1, end, variables);
        _current = end;
    }

    // Works on a copy of the variables: what the body sets carries over to the next round but ends
    // with the loop. `@for x y in 1 2 3 4` has two names and runs twice, with 1 2 and then 3 4.
    void loop(const QStringList& words, Variables variables) {
        const qsizetype names = words.indexOf("in");
        const QStringList values = loopValues(words.sliced(names + 1));
        if (names < 1 || values.size() % names != 0)
            fail("expected: @for NAMES in VALUES, with a value for every name in each round");
        const qsizetype body = _current + 1;
        const qsizetype end = blockEnd();
        for (qsizetype round = 0; round < values.size(); round += names) {
            for (qsizetype i = 0; i < names; ++i)
                variables[words[i]] = values[round + i];
            expandLines(body, end, variables);
        }
        // Needed when there are no values, as the body then never moves the cursor.
        _current = end;
    }

    /// The line of the `@end` that closes the block opened by the current line.
    qsizetype blockEnd() const {
        int depth = 0;
        // Starts at the opening line itself, which brings the depth to 1; nested blocks raise it
        // further.
        for (qsizetype i = _current; i < _lines.size(); ++i) {
            const QString line = _lines[i].trimmed();
            if (line.startsWith("@for ") || line.startsWith("@if "))
                ++depth;
            else if (line == "@end" && --depth == 0)
                return i;
        }
        fail("missing @end");
    }

    QString _path;
    QStringList _lines;
    qsizetype _current = 0;
    QString _output;
};

} // namespace

QString expandTemplate(const QString& path, const Variables& variables) {
    return Expander(path).expand(variables);
}

std::vector<QStringList> readRows(const QString& path, const Variables& variables) {
    std::vector<QStringList> rows;
    for (const QString& line : expandTemplate(path, variables).split('\n', Qt::SkipEmptyParts))
        if (!line.startsWith('#'))
            rows.push_back(QProcess::splitCommand(line));
    return rows;
}

Variables withAssignments(Variables variables, const QStringList& words) {
    for (const QString& word : words) {
        // Refuses a missing `=` and an empty name alike. Only the first `=` divides, so `a=b=c`
        // sets a to `b=c`.
        if (word.indexOf('=') < 1)
            fail("expected name=value, not \"" + word + '"');
        variables[word.section('=', 0, 0)] = word.section('=', 1);
    }
    return variables;
}

} // namespace fretzel::assets
