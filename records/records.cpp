// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "records/records.h"

#include "files/journalfile.h"
#include "files/plural.h"
#include "platform/computerfolder.h"

#include <QCollator>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSet>

#include <algorithm>
#include <exception>
#include <iterator>
#include <limits>
#include <utility>
#include <vector>

namespace zorvan::records {

// Only a grade of exactly one character from '2' to '5' counts: "4" gives 4, while "", "5+" or "1"
// give 0, which callers treat as no mark.
int markOf(const TestRecord &record)
{
    const QString &grade = record.grade;
    if (grade.size() != 1 || grade.at(0) < u'2' || grade.at(0) > u'5')
        return 0;
    return grade.at(0).unicode() - u'0';
}

// For example, 2 minutes and 5 seconds give 125; negative minutes give a negative total, so
// callers that average times check minutes first.
int secondsOf(const TestRecord &record)
{
    return record.minutes * 60 + record.seconds;
}

bool Period::contains(const TestRecord &record) const
{
    return contains(record.date);
}

// An unread date passes only the "all" period. Either bound may be left open, and both bounds are
// inclusive.
bool Period::contains(const QDate &date) const
{
    if (isAll())
        return true;
    if (!date.isValid())
        return false;
    return (!from.isValid() || date >= from) && (!to.isValid() || date <= to);
}

QString Period::text() const
{
    const QString format = QStringLiteral("dd.MM.yyyy");
    if (isAll())
        return QCoreApplication::translate("zorvan::records::Texts", "за всё время");
    if (!to.isValid())
        return QCoreApplication::translate("zorvan::records::Texts", "с %1").arg(from.toString(format));
    if (!from.isValid())
        return QCoreApplication::translate("zorvan::records::Texts", "по %1").arg(to.toString(format));
    // When both ends are the same day, the text names that one day instead of a range.
    if (from == to)
        return QCoreApplication::translate("zorvan::records::Texts", "за %1").arg(from.toString(format));
    return QCoreApplication::translate("zorvan::records::Texts", "с %1 по %2")
        .arg(from.toString(format), to.toString(format));
}

namespace {

// A test whose date cannot be read is in no period but «за всё время»: each
// run of them in a journal is a note among its damage, in the order of the
// lines, so that no test drops out of a period view unsaid.
void noteUnreadDates(const QList<TestRecord> &records, QList<files::JournalDamage> &notes)
{
    // This is the count before this call's notes are added, so the sort runs only when at least
    // one note was added.
    const qsizetype damaged = notes.size();
    for (qsizetype i = 0; i < records.size(); ++i) {
        if (records.at(i).date.isValid())
            continue;
        const qsizetype first = i;
        while (i + 1 < records.size() && !records.at(i + 1).date.isValid())
            ++i;
        notes << files::JournalDamage{
            records.at(first).line, records.at(i).line,
            QCoreApplication::translate("zorvan::records::Texts",
                                        "дата «%1» не прочитана: такие тесты видны только за всё время")
                .arg(records.at(first).dateText)};
    }
    if (notes.size() > damaged) {
        // The stable sort places the new notes among the reader's own damage by first line. On
        // equal first lines, the reader's notes stay ahead.
        std::stable_sort(notes.begin(), notes.end(),
                         [](const files::JournalDamage &a, const files::JournalDamage &b) {
                             return a.firstLine < b.firstLine;
                         });
    }
}

} // namespace

JournalRead readJournal(const files::Folder &folder, Exercise exercise, ReadBudget *budget)
{
    const QString name = definition(exercise).journalFileName;
    JournalRead result;
    result.report.exercise = exercise;
    result.report.path = QDir::toNativeSeparators(folder.shownPath(name));
    // The size is checked before anything is read, so a journal over the budget is never opened.
    // QFileInfo gives 0 for a missing file, and that costs nothing.
    if (budget != nullptr) {
        result.bytes = QFileInfo(folder.filePath(name)).size();
        if (result.bytes > budget->left) {
            result.report.error = files::fileMessage(
                files::FileStep::Read, files::journalFile, result.report.path,
                QCoreApplication::translate(
                    "zorvan::records::Texts",
                    "вместе с журналами, прочитанными до него, это больше %1 МБ, а больше "
                    "программа за один раз не читает")
                    .arg(largestRead / (qint64{1024} * 1024)));
            // The size is reset so that callers summing bytes count only what was taken from the
            // budget.
            result.bytes = 0;
            return result;
        }
        // The size stays taken from the budget even if the read below then fails.
        budget->left -= result.bytes;
    }
    try {
        files::JournalFileRead file = files::readJournalFile(folder.filePath(name));
        result.report.error = file.error;
        result.report.damage = std::move(file.contents.damage);
        result.records = std::move(file.contents.records);
        // Each record's sort date is the last readable date at or before it. An undated record
        // then sorts beside its neighbours, and undated records before any dated one keep an
        // invalid sort date.
        QDate lastDate;
        for (TestRecord &record : result.records) {
            if (record.date.isValid())
                lastDate = record.date;
            record.exercise = exercise;
            record.folder = folder.shown;
            record.sortDate = lastDate;
        }
        noteUnreadDates(result.records, result.report.damage);
    } catch (const std::exception &) {
        // No memory left for it (a journal read on the window's reading
        // thread as much as one read by the command line): it is reported
        // as unreadable rather than ending the program.
        result.report.error = files::fileMessage(
            files::FileStep::Read, files::journalFile, result.report.path,
            QCoreApplication::translate("zorvan::records::Texts", "не хватило памяти"));
        // Whatever was read before the failure is dropped, so the report and the records agree.
        result.report.damage.clear();
        result.records.clear();
    }
    return result;
}

namespace {

// The teacher's note on a computer folder that two computers wrote into;
// empty for any other.
QString sharingNote(const files::Folder &computerFolder)
{
    const FolderSharing sharing = folderSharing(computerFolder);
    if (!sharing.isShared())
        return {};
    const QString format = QStringLiteral("dd.MM.yyyy HH:mm");
    return QCoreApplication::translate(
               "zorvan::records::Texts",
               "В папку «%1» записывали результаты два компьютера сразу (замечено с %2 по %3): часть тестов "
               "и ответов могла потеряться. Скорее всего, оба установлены с одного образа диска и у них "
               "одинаковые имя, идентификатор и сетевой адрес.")
        .arg(QDir::toNativeSeparators(computerFolder.shown), sharing.firstSeen.toLocalTime().toString(format),
             sharing.lastSeen.toLocalTime().toString(format));
}

} // namespace

// The records come journal after journal in the order of the folders. Only folders other than the
// class folder itself get a sharing note.
ExerciseRead readExercise(const files::Folder &classFolder, Exercise exercise, ReadBudget *budget)
{
    ExerciseRead result;
    result.folders = journalFolders(classFolder);
    for (const files::Folder &folder : std::as_const(result.folders)) {
        JournalRead journal = readJournal(folder, exercise, budget);
        if (folder != classFolder)
            journal.report.sharingNote = sharingNote(folder);
        result.bytes += journal.bytes;
        result.reports.append(std::move(journal.report));
        // The first journal's list is moved in rather than copied.
        if (result.records.isEmpty())
            result.records = std::move(journal.records);
        else
            result.records.append(journal.records);
    }
    return result;
}

FolderRead readFolder(const files::Folder &folder, ReadBudget *budget)
{
    FolderRead result;
    result.folder = QDir::toNativeSeparators(folder.shown);
    result.error = folderError(folder);
    // A folder error stops the read before any journal is touched, so the budget is left as it
    // was.
    if (!result.error.isEmpty())
        return result;
    QList<QList<TestRecord>> parts;
    // The result holds one part per exercise, and mergeRecords() puts them into one order.
    for (const Exercise exercise : allExercises) {
        ExerciseRead read = readExercise(folder, exercise, budget);
        result.journals.append(read.reports);
        parts.append(std::move(read.records));
    }
    result.records = mergeRecords(std::move(parts));
    return result;
}

QList<TestRecord> mergeRecords(QList<QList<TestRecord>> parts)
{
    if (parts.isEmpty())
        return {};
    qsizetype total = 0;
    for (const QList<TestRecord> &part : std::as_const(parts))
        total += part.size();
    QList<TestRecord> all = std::move(parts.first());
    all.reserve(total);
    for (qsizetype i = 1; i < parts.size(); ++i) {
        std::move(parts[i].begin(), parts[i].end(), std::back_inserter(all));
        parts[i] = {};
    }

    // Sorted through a key of numbers a record, the records then put in
    // their places in one pass: quicker than moving whole records about as
    // a sort goes, and without a second list of them.
    QStringList folders;
    // Folder names are gathered one per run of equal names, then sorted and deduplicated. The
    // position of a folder in that list is its place in the key.
    for (const TestRecord &record : std::as_const(all)) {
        if (folders.isEmpty() || folders.constLast() != record.folder)
            folders << record.folder;
    }
    folders.sort();
    folders.removeDuplicates();
    struct Key
    {
        qint64 day;
        qsizetype folder;
        Exercise exercise;
        int line;
        qsizetype index;
        auto operator<=>(const Key &) const = default;
    };
    std::vector<Key> keys;
    keys.reserve(std::size_t(all.size()));
    qsizetype folder = 0;
    for (qsizetype i = 0; i < all.size(); ++i) {
        const TestRecord &record = all.at(i);
        // The index is looked up again only when the folder changes from the previous record.
        if (folders.at(folder) != record.folder)
            folder = std::lower_bound(folders.cbegin(), folders.cend(), record.folder) - folders.cbegin();
        // An invalid sort date becomes the smallest day, so such records come first.
        const qint64 day = record.sortDate.isValid() ? record.sortDate.toJulianDay()
                                                     : std::numeric_limits<qint64>::min();
        keys.push_back({day, folder, record.exercise, record.line, i});
    }
    // A journal read alone is in order already.
    if (std::is_sorted(keys.cbegin(), keys.cend()))
        return all;
    // After sorting, keys[k].index is the original position of the record that belongs at position
    // k.
    std::sort(keys.begin(), keys.end());
    // Each cycle of the order is followed round once: the record whose
    // place is free is moved into it, until the cycle closes. A key whose
    // record is in its place points to that place.
    for (qsizetype start = 0; start < qsizetype(keys.size()); ++start) {
        if (keys[std::size_t(start)].index == start)
            continue;
        // Take the three-record example keys[].index = [2, 0, 1] and start at 0. All[0] is held;
        // all[0] takes all[2]; all[2] takes all[1]; keys[1] points back to 0, so all[1] takes the
        // held record. Each index visited is set to its own place, and those places are skipped
        // later.
        TestRecord held = std::move(all[start]);
        qsizetype at = start;
        for (;;) {
            const qsizetype from = std::exchange(keys[std::size_t(at)].index, at);
            if (from == start) {
                all[at] = std::move(held);
                break;
            }
            all[at] = std::move(all[from]);
            at = from;
        }
    }
    return all;
}

QStringList damageLines(const QString &file, const QList<files::JournalDamage> &damage, qsizetype total,
                        qsizetype limit)
{
    QStringList lines;
    // If there are 25 stretches and the limit is 20, there are 20 lines plus one line saying 5
    // more.
    const qsizetype shown = std::min(damage.size(), limit);
    for (qsizetype i = 0; i < shown; ++i) {
        const files::JournalDamage &stretch = damage.at(i);
        const QString where = stretch.firstLine == stretch.lastLine
            ? QCoreApplication::translate("zorvan::records::Texts", "строка %1").arg(stretch.firstLine)
            : QCoreApplication::translate("zorvan::records::Texts", "строки %1–%2")
                  .arg(stretch.firstLine)
                  .arg(stretch.lastLine);
        lines << QStringLiteral("%1, %2: %3.").arg(file, where, stretch.what);
    }
    // The total comes from the caller and may be larger than the list given. The remainder is
    // counted from the total, not from the list.
    if (shown < total) {
        lines << QCoreApplication::translate("zorvan::records::Texts", "%1: и ещё %2 дальше в файле.")
                     .arg(file,
                          files::countedNoun(total - shown, u"повреждённый участок", u"повреждённых участка",
                                             u"повреждённых участков"));
    }
    return lines;
}

QStringList problemLines(const QList<JournalReport> &reports, qsizetype stretchesPerJournal)
{
    QStringList lines;
    for (const JournalReport &report : reports) {
        // Every journal of a shared folder carries the same note, so it is listed only once.
        if (!report.sharingNote.isEmpty() && !lines.contains(report.sharingNote))
            lines << report.sharingNote;
        if (!report.error.isEmpty())
            lines << report.error;
        lines << damageLines(
            QCoreApplication::translate("zorvan::records::Texts", "Журнал «%1»").arg(report.path),
            report.damage, report.damage.size(), stretchesPerJournal);
    }
    return lines;
}

// This counts the same items problemLines() lists: each distinct sharing note, each error and
// every stretch, whatever limit the listing uses.
qsizetype problemCount(const QList<JournalReport> &reports)
{
    qsizetype count = 0;
    QStringList notes;
    for (const JournalReport &report : reports) {
        count += (report.error.isEmpty() ? 0 : 1) + report.damage.size();
        if (!report.sharingNote.isEmpty() && !notes.contains(report.sharingNote))
            notes << report.sharingNote;
    }
    return count + notes.size();
}

QStringList pupilsOf(const QList<TestRecord> &records)
{
    QSet<QString> seen;
    // The set keeps each name once, and the list is then put into collated order.
    for (const TestRecord &record : records)
        seen.insert(record.pupil);
    QStringList pupils(seen.cbegin(), seen.cend());
    sortNames(pupils);
    return pupils;
}

void sortNames(QStringList &names)
{
    // Comparison ignores case and reads digits as numbers, so "Ученик 2" sorts before "Ученик 10".
    // Names that compare equal fall back to code-point order, so their order is fixed.
    QCollator collator{QLocale(QLocale::Russian, QLocale::Russia)};
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    collator.setNumericMode(true);
    std::sort(names.begin(), names.end(), [&collator](const QString &a, const QString &b) {
        const int order = collator.compare(a, b);
        return order != 0 ? order < 0 : a < b;
    });
}

} // namespace zorvan::records
