// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Any bytes, as a statistics journal: reading never fails; every record read
// has 0..30 errors, one problem per error, seconds 0..59 and the percentage
// and grade its errors give; records and damaged stretches lie within the
// file, in order, and never share a line; and a whole record written after
// the bytes, on a line of its own, is read back as the last record.

#include "files/journaldate.h"
#include "files/journalreader.h"

#include <QByteArray>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <utility>
#include <vector>

using namespace zorvan::files;

namespace {

void require(bool condition)
{
    if (!condition)
        std::abort();
}

// Lines as the reader counts them: CR LF, a lone CR or a lone LF ends one,
// and an unended last line counts.
int lineCount(QByteArrayView bytes)
{
    int lines = 0;
    bool open = false;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char c = bytes.at(i);
        if (c == '\r' || c == '\n') {
            ++lines;
            open = false;
            if (c == '\r' && i + 1 < bytes.size() && bytes.at(i + 1) == '\n')
                ++i;
        } else {
            open = true;
        }
    }
    return lines + (open ? 1 : 0);
}

// The worked example in Windows-1251: Маша, three errors, 4 min 7 s.
const QByteArray
    appended("12 \xEC\xE0\xF0\xF2\xE0 2008 \xE3.   \xCC\xE0\xF8\xE0. \xCE\xF8\xE8\xE1\xEE\xEA -  3. "
             "\xD0\xE5\xE7\xF3\xEB\xFC\xF2\xE0\xF2\xE8\xE2\xED\xEE\xF1\xF2\xFC -  90%\r\n"
             "\xC4\xEE\xEF\xF3\xF9\xE5\xED\xFB \xEE\xF8\xE8\xE1\xEA\xE8 \xE2 "
             "\xEF\xF0\xE8\xEC\xE5\xF0\xE0\xF5 2 x 3, 7 x 8, 9 x 6\r\n"
             "\xC7\xE0\xF2\xF0\xE0\xF7\xE5\xED\xEE \xE2\xF0\xE5\xEC\xE5\xED\xE8:  4  \xEC\xE8\xED  7  "
             "\xF1\xE5\xEA. \xCE\xF6\xE5\xED\xEA\xE0 3\r\n"
             "---------------------------------------\r\n");

void check(QByteArrayView bytes, const JournalContents &contents)
{
    const int lines = lineCount(bytes);
    std::vector<std::pair<int, int>> taken; // first and last line of each record and stretch
    int previous = 0;
    for (const TestRecord &r : contents.records) {
        require(r.errors >= 0 && r.errors <= 30);
        require(r.wrong.size() == r.errors);
        require(r.seconds >= 0 && r.seconds <= 59);
        require(r.percent == (30 - r.errors) * 10 / 3);
        require(r.grade == (r.errors == 0 ? u"5" : r.errors <= 2 ? u"4" : r.errors <= 5 ? u"3" : u"2"));
        for (const WrongProblem &p : r.wrong) {
            const char16_t op = p.operation.unicode();
            require(op == u'x' || op == u':' || op == u'+' || op == u'-'
                    || (op == 0 && p.first == 0 && p.second == 0));
        }
        const int last = r.line + (r.errors > 0 ? 3 : 2);
        require(r.line > previous && last <= lines);
        previous = r.line;
        taken.emplace_back(r.line, last);
    }
    for (const JournalDamage &d : contents.damage) {
        require(d.firstLine >= 1 && d.firstLine <= d.lastLine && d.lastLine <= lines);
        require(!d.what.isEmpty());
        taken.emplace_back(d.firstLine, d.lastLine);
    }
    std::sort(taken.begin(), taken.end());
    for (std::size_t i = 1; i < taken.size(); ++i)
        require(taken[i - 1].second < taken[i].first);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArrayView bytes(data, qsizetype(size));
    const JournalContents whole = parseJournal(bytes);
    check(bytes, whole);

    // Read in pieces, as a file is, cut where its own bytes say: the same.
    JournalParser parser;
    const qsizetype piece = size > 0 ? 1 + data[0] % 16 : 1;
    for (qsizetype at = 0; at < bytes.size(); at += piece)
        parser.add(bytes.sliced(at, std::min(piece, bytes.size() - at)));
    const JournalContents pieces = parser.finish();
    require(pieces.records == whole.records && pieces.damage == whole.damage);

    // Whatever came before, a record on lines of its own is read whole.
    const QByteArray extended = bytes.toByteArray() + "\r\n" + appended;
    const JournalContents contents = parseJournal(extended);
    check(extended, contents);
    require(!contents.records.isEmpty());
    const TestRecord &last = contents.records.last();
    require(last.line == lineCount(extended) - 3);
    require(last.date == QDate(2008, 3, 12) && last.errors == 3 && last.minutes == 4 && last.seconds == 7);
    require(last.wrong.size() == 3 && last.wrong.at(1).first == 7 && last.wrong.at(1).second == 8);

    // The date reader on its own, with any text.
    parseJournalDate(QString::fromUtf8(bytes));
    return 0;
}
