// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "files/assignment.h"

#include "files/answerlog.h"
#include "files/fileerror.h"
#include "files/regularfile.h"
#include "files/textlines.h"

#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>
#include <QSaveFile>

#include <cerrno>
#include <limits>

namespace zorvan::files {

namespace {

// The third value is the largest size accepted, 1024 × 1024 bytes, because the assignment is read
// into memory whole before it is parsed.
constexpr FileKind assignmentFile{QT_TRANSLATE_NOOP("zorvan::files::FileKind", "задание"),
                                  QT_TRANSLATE_NOOP("zorvan::files::FileKind", "задания"),
                                  qint64{1024} * 1024};

// A line or item as a message quotes it: control characters as "?", and
// no more than a short line of it.
QString quoted(QStringView text)
{
    constexpr qsizetype longest = 40;
    QString shown = text.trimmed().left(longest).toString();
    for (QChar &c : shown) {
        if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format)
            c = u'?';
    }
    // The ellipsis depends on the trimmed length of the whole text, not of the part shown. A
    // 50-character item shows its first 40 characters and then "…", while one of exactly 40 is
    // shown whole. Control and format characters are replaced only in the part that is kept.
    return text.trimmed().size() > longest ? shown + u'…' : shown;
}

// An item without its blanks, its signs in one spelling each: x for
// multiplication, : for division, - for minus.
QString normalized(QStringView item)
{
    // Builds a new string one character at a time and drops blanks anywhere in the item. So "3 ×
    // 8" becomes "3x8" and "− 7 + 1" becomes "-7+1", which the patterns below can then match
    // without allowing for spaces.
    QString text;
    for (const QChar c : item) {
        if (c.isSpace())
            continue;
        switch (c.unicode()) {
        case u'×':
        case u'X':
        case u'х': // Cyrillic
        case u'Х':
        case u'*':
            text += u'x';
            break;
        case u'÷':
        case u'/':
            text += u':';
            break;
        case u'−': // the minus sign
        case u'–':
            text += u'-';
            break;
        default:
            text += c;
        }
    }
    return text;
}

// An item of a table: "6x" a row, "x6" a column, "3x8" a fact; division
// ":8" a row, "=7" a column, "56:8" a fact. Nothing when it is none of
// them; an item off the grid is still given (the caller says so).
std::optional<AssignmentItem> tableItem(Exercise exercise, const QString &text)
{
    // Each number may have at most three digits. So "1000x2" is not an item at all, while "99x2"
    // parses and is left for onGrid to refuse.
    static const QRegularExpression times(QStringLiteral("^(\\d{1,3})?x(\\d{1,3})?$"));
    static const QRegularExpression divided(QStringLiteral("^(\\d{1,3})?:(\\d{1,3})$"));
    static const QRegularExpression quotient(QStringLiteral("^=(\\d{1,3})$"));
    if (exercise == Exercise::Multiplication) {
        const QRegularExpressionMatch match = times.match(text);
        // The pattern also matches a bare "x" with neither number; that case is turned away here.
        if (!match.hasMatch() || (!match.hasCaptured(1) && !match.hasCaptured(2)))
            return std::nullopt;
        const int first = match.captured(1).toInt();
        const int second = match.captured(2).toInt();
        // "6x" has only the first number, so it is Row 6.
        if (!match.hasCaptured(2))
            return AssignmentItem{AssignmentItem::Row, first, 0, {}};
        // "x6" has only the second number, so it is Column 6.
        if (!match.hasCaptured(1))
            return AssignmentItem{AssignmentItem::Column, 0, second, {}};
        return AssignmentItem{AssignmentItem::Fact, first, second, {}};
    }
    // "=7" is tried before the colon pattern and gives Column 7, the quotient.
    if (const QRegularExpressionMatch match = quotient.match(text); match.hasMatch())
        return AssignmentItem{AssignmentItem::Column, 0, match.captured(1).toInt(), {}};
    const QRegularExpressionMatch match = divided.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const int divisor = match.captured(2).toInt();
    // ":8" has no dividend, so it is Row 8, the divisor.
    if (!match.hasCaptured(1))
        return AssignmentItem{AssignmentItem::Row, divisor, 0, {}};
    const int dividend = match.captured(1).toInt();
    // A dividend the divisor does not divide has no cell: column 0 is off every grid.
    const bool whole = divisor != 0 && dividend % divisor == 0;
    // For example, "56:8" gives divisor 8, and 56 % 8 is 0, so it becomes Fact row 8, column 7.
    // "57:8" gets column 0 instead.
    return AssignmentItem{AssignmentItem::Fact, divisor, whole ? dividend / divisor : 0, {}};
}

// Each kind tests only its own coordinates: a Row ignores its column of 0, and a Column ignores
// its row. For example, with firstRow 2 and rows 8, lastRow() is 9, so the item "10x" is off the
// grid.
bool onGrid(const TableGrid &grid, const AssignmentItem &item)
{
    const bool row = item.row >= grid.firstRow && item.row <= grid.lastRow();
    const bool column = item.column >= grid.firstColumn && item.column <= grid.lastColumn();
    switch (item.kind) {
    case AssignmentItem::Row:
        return row;
    case AssignmentItem::Column:
        return column;
    case AssignmentItem::Fact:
        break;
    }
    return row && column;
}

// A sum: "+7-4", "7+3", "-7+1", written as the answer log has it.
std::optional<AssignmentItem> sumItem(const QString &text)
{
    // An optional leading sign, a number, a sign and a number, with up to three digits each. Sums
    // are never checked against a grid.
    static const QRegularExpression sum(QStringLiteral("^([+-])?(\\d{1,3})([+-])(\\d{1,3})$"));
    const QRegularExpressionMatch match = sum.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    // The parts are joined again with spaces: "+7-4" becomes "+7 - 4", and "7+3" becomes "7 + 3"
    // because the unmatched first group is empty. Row and column stay 0, so two sum items compare
    // by this text alone.
    return AssignmentItem{
        AssignmentItem::Fact, 0, 0,
        QStringLiteral("%1%2 %3 %4")
            .arg(match.captured(1), match.captured(2), match.captured(3), match.captured(4))};
}

// Whether the line is the line of the last day: "до" and a blank or a digit.
bool isUntilLine(QStringView line)
{
    const QStringView word(assignmentUntilWord);
    // The comparison ignores case, so a line starting "До 20.12.2026" counts as well.
    if (!line.startsWith(word, Qt::CaseInsensitive))
        return false;
    const QStringView rest = line.sliced(word.size());
    // A word that merely begins with the letters, such as "доска", is no day line and goes on to
    // be read as facts. "до" alone is a day line, and its empty date then fails.
    return rest.isEmpty() || rest.front().isSpace() || rest.front().isDigit();
}

std::optional<Exercise> exerciseOf(QStringView line)
{
    // simplified() folds runs of blanks into one, so "Таблица   умножения" still matches. The
    // first exercise of allExercises whose name matches, ignoring case, is returned.
    const QString name = line.toString().simplified();
    for (const Exercise exercise : allExercises) {
        if (exerciseName(exercise).compare(name, Qt::CaseInsensitive) == 0)
            return exercise;
    }
    return std::nullopt;
}

// Reads the file line by line. The rule: the first line that holds
// anything names the exercise; a line beginning with «до» gives the day,
// once; every other line lists facts. The first line that breaks the rule
// is the damage, and nothing of the file is used.
struct Reading
{
    std::optional<Exercise> exercise;
    QList<AssignmentItem> items;
    QDate until;
    // Lines are numbered from 1, so 0 means no day line has been read yet. The value is kept so a
    // second day line can name the first one.
    int untilLine = 0;
    AssignmentParse result;

    // Returns false so that read can end with it in a single statement. Only the first failure is
    // ever recorded, because parseAssignment stops calling read after it.
    bool fail(int line, const QString &reason)
    {
        result.line = line;
        result.reason = reason;
        return false;
    }

    bool read(int number, QStringView line)
    {
        line = line.trimmed();
        if (line.isEmpty())
            return true;
        // The first line holding anything must be an exercise name; even a day line is damage in
        // that place.
        if (!exercise) {
            exercise = exerciseOf(line);
            if (!exercise)
                return fail(number,
                            QCoreApplication::translate(
                                "zorvan::files::Messages",
                                "«%1» — не упражнение: ожидалось «Таблица умножения», «Таблица "
                                "деления» или «Сложение и вычитание»")
                                .arg(quoted(line)));
            return true;
        }
        if (isUntilLine(line)) {
            // A second day line is damage even when it gives the same date.
            if (untilLine != 0)
                return fail(number,
                            QCoreApplication::translate("zorvan::files::Messages",
                                                        "второй срок: он уже назван в строке %1")
                                .arg(untilLine));
            // The date is whatever follows the word, with blanks trimmed: "до 20.12.2026" gives
            // "20.12.2026".
            const QStringView date = line.sliced(QStringView(assignmentUntilWord).size()).trimmed();
            until = QDate::fromString(date.toString(), QStringLiteral("d.M.yyyy"));
            if (!until.isValid())
                return fail(number,
                            QCoreApplication::translate("zorvan::files::Messages",
                                                        "«%1» — срок не в виде «до ДД.ММ.ГГГГ»")
                                .arg(quoted(line)));
            // untilLine is set only once the date is valid.
            untilLine = number;
            return true;
        }
        // readItems may already have appended the earlier parts of the line before it fails on a
        // later one. The parse as a whole then fails, so those items are never used.
        const QString error = readItems(*exercise, line, items);
        return error.isEmpty() || fail(number, error);
    }
};

} // namespace

QStringList Assignment::facts() const
{
    QStringList facts;
    // Sums have no grid, so each item's stored text is taken as the fact.
    const std::optional<TableGrid> grid = tableGrid(exercise);
    // Duplicates are skipped by a linear search. For example, "6x" and "x7" both produce cell (6,
    // 7), and it is added once, at its first place.
    auto add = [&facts](const QString &fact) {
        if (!facts.contains(fact))
            facts.append(fact);
    };
    auto cell = [this](int row, int column) {
        return problems::writtenFact(problems::gridFact(exercise, row, column));
    };
    for (const AssignmentItem &item : items) {
        if (!grid) {
            add(item.sum);
            continue;
        }
        switch (item.kind) {
        case AssignmentItem::Row:
            // A Row runs across every column of the grid; a Column runs down every row.
            for (int column = grid->firstColumn; column <= grid->lastColumn(); ++column)
                add(cell(item.row, column));
            break;
        case AssignmentItem::Column:
            for (int row = grid->firstRow; row <= grid->lastRow(); ++row)
                add(cell(row, item.column));
            break;
        case AssignmentItem::Fact:
            add(cell(item.row, item.column));
            break;
        }
    }
    return facts;
}

QString itemText(Exercise exercise, const AssignmentItem &item)
{
    // A sum keeps the text it was read with.
    if (exercise == Exercise::Sums)
        return item.sum;
    const bool times = exercise == Exercise::Multiplication;
    switch (item.kind) {
    case AssignmentItem::Row:
        // Row and Column items are written in forms that readItems reads back: × and : become x
        // and : again, and "=" stays as it is.
        return times ? QStringLiteral("%1×").arg(item.row) : QStringLiteral(":%1").arg(item.row);
    case AssignmentItem::Column:
        return times ? QStringLiteral("×%1").arg(item.column) : QStringLiteral("=%1").arg(item.column);
    case AssignmentItem::Fact:
        break;
    }
    return problems::shownFact(problems::writtenFact(problems::gridFact(exercise, item.row, item.column)));
}

QString itemsText(const Assignment &assignment)
{
    QStringList texts;
    for (const AssignmentItem &item : assignment.items)
        texts.append(itemText(assignment.exercise, item));
    // The items are joined with ", " because readItems splits a line at commas.
    return texts.join(QStringLiteral(", "));
}

QString readItems(Exercise exercise, QStringView line, QList<AssignmentItem> &items)
{
    const std::optional<TableGrid> grid = tableGrid(exercise);
    // An empty part, as after a comma too many, is skipped after its blanks are taken away.
    for (const QStringView part : line.split(u',')) {
        const QString text = normalized(part);
        if (text.isEmpty())
            continue;
        const std::optional<AssignmentItem> item = grid ? tableItem(exercise, text) : sumItem(text);
        if (!item)
            return QCoreApplication::translate("zorvan::files::Messages",
                                               "«%1» — не пример и не строка таблицы")
                .arg(quoted(part));
        // Sums have no grid and pass whatever numbers they hold.
        if (grid && !onGrid(*grid, *item))
            return QCoreApplication::translate("zorvan::files::Messages",
                                               "«%1» — в этом упражнении такого примера нет")
                .arg(quoted(part));
        // An item that is already there is not added twice. But "6x" and "6x2" are different
        // items; their shared fact is merged only in facts().
        if (!items.contains(*item))
            items.append(*item);
    }
    return {};
}

AssignmentParse parseAssignment(QByteArrayView bytes)
{
    // A byte-order mark is skipped only at the very start of the bytes.
    if (bytes.startsWith(utf8Mark))
        bytes = bytes.sliced(utf8Mark.size());
    Reading reading;
    int number = 0;
    bool damaged = false;
    // Every line is counted, but once one is damaged the rest are not read. That keeps the first
    // failure and its line number in result.
    forEachLine(bytes, std::numeric_limits<qsizetype>::max(), [&](qsizetype begin, qsizetype end, qsizetype) {
        ++number;
        if (!damaged)
            damaged = !reading.read(number, decodeLine(bytes.sliced(begin, end - begin)));
    });
    if (damaged)
        return reading.result;
    // These checks for the file as a whole run only when no line was damaged, and their line is 0.
    // A file holding only blanks fails at the first of them.
    if (!reading.exercise)
        return {std::nullopt, 0,
                QCoreApplication::translate("zorvan::files::Messages", "в файле ничего нет")};
    if (reading.items.isEmpty())
        return {std::nullopt, 0,
                QCoreApplication::translate("zorvan::files::Messages", "в задании нет ни одного примера")};
    // For example, a file with an exercise line and facts but no day line ends here.
    if (reading.untilLine == 0)
        return {std::nullopt, 0,
                QCoreApplication::translate("zorvan::files::Messages",
                                            "в задании нет срока, строки «до ДД.ММ.ГГГГ»")};
    return {Assignment{*reading.exercise, reading.items, reading.until}, 0, {}};
}

QByteArray assignmentBytes(const Assignment &assignment)
{
    // Three lines, each ended by CR LF: the exercise name, the facts line, and the word with the
    // day in assignmentDateFormat.
    const QString text = exerciseName(assignment.exercise) + QStringLiteral("\r\n") + itemsText(assignment)
        + QStringLiteral("\r\n") + QString::fromUtf16(assignmentUntilWord) + u' '
        + assignment.until.toString(QStringView(assignmentDateFormat)) + QStringLiteral("\r\n");
    return text.toUtf8();
}

AssignmentRead readAssignment(const Folder &folder)
{
    const QString name = QString::fromUtf16(assignmentName);
    const QString shown = QDir::toNativeSeparators(folder.shownPath(name));
    AssignmentRead read;
    const FileToRead file(folder.filePath(name));
    // A missing file sets only the missing flag; error stays empty.
    if (file.missing()) {
        read.missing = true;
        return read;
    }
    if (!file.isOpen()) {
        read.error = fileMessage(FileStep::Open, assignmentFile, shown, file.reason());
        return read;
    }
    const FileBytes bytes = readRegularFile(file.file(), assignmentFile, shown);
    if (!bytes.error.isEmpty()) {
        read.error = bytes.error;
        return read;
    }
    const AssignmentParse parse = parseAssignment(bytes.bytes);
    // The result is copied even when it is empty, so a damaged file leaves no assignment.
    read.assignment = parse.assignment;
    if (!parse.assignment) {
        read.error = parse.line > 0
            ? QCoreApplication::translate("zorvan::files::Messages", "Задание «%1», строка %2: %3.")
                  .arg(shown, QString::number(parse.line), parse.reason)
            : QCoreApplication::translate("zorvan::files::Messages", "Задание «%1»: %2.")
                  .arg(shown, parse.reason);
    }
    return read;
}

QString saveAssignment(const Folder &folder, const std::optional<Assignment> &assignment)
{
    const QString name = QString::fromUtf16(assignmentName);
    const QString shown = QDir::toNativeSeparators(folder.shownPath(name));
    const QString path = folder.filePath(name);
    if (!assignment) {
        const int error = removeName(path);
        // Removing an assignment that is already absent (ENOENT) counts as success.
        if (error == 0 || error == ENOENT)
            return {};
        return QCoreApplication::translate("zorvan::files::Messages", "Не удалось снять задание «%1»: %2.")
            .arg(shown, describeFileError(error));
    }
    // QSaveFile writes to a temporary file and renames it over the old one only on commit. If
    // opening, a full write, or the commit fails, the old file is left as it was.
    QSaveFile file(path);
    const QByteArray bytes = assignmentBytes(*assignment);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return QCoreApplication::translate("zorvan::files::Messages",
                                           "Не удалось сохранить задание «%1»: %2.")
            .arg(shown, file.errorString());
    return {};
}

} // namespace zorvan::files
