// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "files/csvrecords.h"

#include "files/textlines.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <utility>

namespace zorvan::files {

namespace {

struct Quotes
{
    bool any = false;
    bool odd = false; // an odd number: a quote is still open at the end
};

Quotes quotesIn(QByteArrayView line)
{
    Quotes quotes;
    if (line.isEmpty())
        return quotes;
    const char *at = line.data();
    const char *end = at + line.size();
    while ((at = static_cast<const char *>(std::memchr(at, '"', std::size_t(end - at)))) != nullptr) {
        quotes.any = true;
        quotes.odd = !quotes.odd;
        ++at;
    }
    return quotes;
}

} // namespace

CsvRecords::CsvRecords(qsizetype longest, Read read) : m_longest(longest), m_read(std::move(read)) { }

CsvRecords::~CsvRecords() = default;

// The line is weighed first. Lines that its outcome sends back to be read again are then read
// before the next line of the file comes in, so records still reach `m_read` in file order.
void CsvRecords::line(const SplitLine &line)
{
    consider(line.bytes, line.lineEnd, line.number, line.tooLong);
    readAgain();
}

// Each round gives up the held record: its first line goes out as unclosed, and the rest are
// queued again. Reading them again may hold a new record, since a later line can open a quote of
// its own, so this loop runs until nothing is held.
void CsvRecords::end()
{
    while (!m_held.empty()) {
        giveUpHeld({});
        readAgain();
    }
}

// `consider` can put lines in front of this queue, so the queue is read from its front until it is
// empty. Each stored line is split back into its text and its line end at `length`.
void CsvRecords::readAgain()
{
    while (!m_again.empty()) {
        const HeldLine next = std::move(m_again.front());
        m_again.pop_front();
        const QByteArrayView bytes(next.bytes);
        consider(bytes.first(next.length), bytes.sliced(next.length), next.number, next.tooLong);
    }
}

// Held lines take this line when it fits: 60 bytes held and a 38-byte line with a 2-byte line end
// make 100, which fits a `longest` of 100. A line that is too long or does not fit ends the held
// record, and that line itself is read again, keeping its tooLong flag.
void CsvRecords::consider(QByteArrayView bytes, QByteArrayView lineEnd, int number, bool tooLong)
{
    if (!m_held.empty()) {
        if (!tooLong && m_heldBytes + bytes.size() + lineEnd.size() <= m_longest) {
            hold(bytes, lineEnd, number);
            if (!m_quoteOpen)
                readHeld();
            return;
        }
        giveUpHeld(HeldLine{bytes.toByteArray() + lineEnd.toByteArray(), bytes.size(), number, tooLong});
        return;
    }
    if (tooLong) {
        m_read(CsvRecord{{}, number, number, false, true, false});
        return;
    }
    // A byte-order mark is dropped only at the start of a record, never inside held lines.
    if (bytes.startsWith(utf8Mark))
        bytes = bytes.sliced(utf8Mark.size());
    const Quotes quotes = quotesIn(bytes);
    // An odd count means a field is still open at the line's end, so the line waits for the lines
    // that may close it.
    if (quotes.odd) {
        hold(bytes, lineEnd, number);
        return;
    }
    m_read(CsvRecord{bytes, number, number, quotes.any});
}

// `m_heldBytes` counts line ends too, matching the test in `consider`. Each odd line flips
// `m_quoteOpen`: lines with 1, 2 and 1 quotes leave it open, open, then closed.
void CsvRecords::hold(QByteArrayView bytes, QByteArrayView lineEnd, int number)
{
    HeldLine line{bytes.toByteArray() + lineEnd.toByteArray(), bytes.size(), number, false};
    m_heldBytes += line.bytes.size();
    if (quotesIn(bytes).odd)
        m_quoteOpen = !m_quoteOpen;
    m_held.push_back(std::move(line));
}

// The held lines make one record: its last line end is no part of it.
void CsvRecords::readHeld()
{
    // Every line but the last keeps its line end, as the field holds it: `1;"a` CR LF and `b";2`
    // join into `1;"a` CR LF `b";2`. The buffer is a member, so the record's view stays valid
    // while `m_read` runs.
    m_joined.resize(0);
    for (std::size_t i = 0; i < m_held.size(); ++i) {
        const HeldLine &line = m_held[i];
        m_joined += i + 1 < m_held.size() ? QByteArrayView(line.bytes)
                                          : QByteArrayView(line.bytes).first(line.length);
    }
    if (m_read(CsvRecord{m_joined, m_held.front().number, m_held.back().number, true}))
        clearHeld();
    else
        readAgainAfterFirst({});
}

// The quote of the held lines is not closed soon enough (before `came`, the
// line that would make the record too long, or before the end).
void CsvRecords::giveUpHeld(std::optional<HeldLine> came)
{
    // The first line number is taken before `readAgainAfterFirst` empties `m_held`.
    const int first = m_held.front().number;
    readAgainAfterFirst(std::move(came));
    m_read(CsvRecord{{}, first, first, false, false, true});
}

// The first held line is lost; the lines after it, and the line that came
// last when there is one, are to be read again, before any others.
void CsvRecords::readAgainAfterFirst(std::optional<HeldLine> came)
{
    // These lines go in front of any lines already queued, because they lie earlier in the file.
    // `came` goes last because it comes after them.
    std::vector<HeldLine> rest(std::make_move_iterator(m_held.begin() + 1),
                               std::make_move_iterator(m_held.end()));
    if (came)
        rest.push_back(std::move(*came));
    clearHeld();
    m_again.insert(m_again.begin(), std::make_move_iterator(rest.begin()),
                   std::make_move_iterator(rest.end()));
}

void CsvRecords::clearHeld()
{
    m_held.clear();
    m_heldBytes = 0;
    m_quoteOpen = false;
}

// Over `fields.size()` slots, `a;b;c` fills 3 and succeeds. `a;b` stops at 2 and gives FieldCount,
// and `a;b;c;d` finds a fourth field with no slot left. An empty record is one empty field.
std::optional<CsvFault> CsvFields::split(const CsvRecord &record, std::span<QByteArrayView> fields)
{
    if (record.quoted)
        return splitQuoted(record.bytes, fields);
    // Without quotes: at each ';'.
    const char *at = record.bytes.data();
    const char *const end = at + record.bytes.size();
    for (std::size_t count = 0;; ++count) {
        const auto *separator = static_cast<const char *>(std::memchr(at, ';', std::size_t(end - at)));
        if (count == fields.size())
            return CsvFault::FieldCount;
        fields[count] = QByteArrayView(at, (separator != nullptr ? separator : end) - at);
        if (separator == nullptr)
            return count + 1 == fields.size() ? std::nullopt : std::optional(CsvFault::FieldCount);
        at = separator + 1;
    }
}

// A quoted field from the quote at `at` on, its quotes taken away, into
// the buffer from `out` on; moves both past it.
std::optional<QByteArrayView> CsvFields::quotedField(QByteArrayView record, qsizetype &at, std::size_t &out)
{
    // Unquoted text is never longer than its record, so a buffer of the record's size holds every
    // field: `"a""b"` (6 bytes) becomes `a"b` (3).
    const std::size_t start = out;
    ++at;
    for (;;) {
        const qsizetype quote = record.indexOf('"', at);
        if (quote < 0)
            return std::nullopt;
        std::copy(record.begin() + at, record.begin() + quote, m_unquoted.begin() + qsizetype(out));
        out += std::size_t(quote - at);
        at = quote + 1;
        // A quote that is followed by the end or by any byte but a quote closes the field.
        if (at == record.size() || record.at(at) != '"')
            return QByteArrayView(m_unquoted.data() + start, qsizetype(out - start));
        m_unquoted[out++] = '"'; // a doubled quote
        ++at;
    }
}

std::optional<CsvFault> CsvFields::splitQuoted(QByteArrayView record, std::span<QByteArrayView> fields)
{
    const qsizetype size = record.size();
    // The buffer grows only here, before any field views it, so views made earlier in this split
    // stay valid.
    if (m_unquoted.size() < std::size_t(size))
        m_unquoted.resize(std::size_t(size));
    std::size_t out = 0;
    std::size_t count = 0;
    qsizetype at = 0;
    for (;;) {
        QByteArrayView field;
        if (at < size && record.at(at) == '"') {
            const std::optional<QByteArrayView> quoted = quotedField(record, at, out);
            if (!quoted)
                return CsvFault::UnclosedQuote;
            // After the closing quote only `;` or the end may follow: `"a"b` is a MisplacedQuote.
            if (at < size && record.at(at) != ';')
                return CsvFault::MisplacedQuote;
            field = *quoted;
        } else {
            const qsizetype found = record.indexOf(';', at);
            const qsizetype separator = found < 0 ? size : found;
            field = record.sliced(at, separator - at);
            if (field.contains('"'))
                return CsvFault::MisplacedQuote;
            at = separator;
        }
        // Fields past the slots are still counted, so a surplus shows as FieldCount once the end
        // is reached.
        if (count < fields.size())
            fields[count] = field;
        ++count;
        // A record ending in `;` loops once more and gets an empty last field: `a;` is two fields.
        if (at >= size)
            break;
        ++at;
    }
    if (count != fields.size())
        return CsvFault::FieldCount;
    return std::nullopt;
}

} // namespace zorvan::files
