// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "records/testsmodel.h"
#include "drill/exercisecaption.h"

#include "records/csv.h"
#include "records/wording.h"

#include <QCoreApplication>

namespace zorvan::records {

namespace {

// A tooltip shown as written: Qt takes a tooltip that looks like markup for
// rich text, and a pupil's name may look like anything.
QString plainToolTip(const QString &text)
{
    return QStringLiteral("<p style=\"white-space:pre\">%1</p>").arg(text.toHtmlEscaped());
}

} // namespace

TestsModel::TestsModel(QObject *parent) : QAbstractTableModel(parent) { }

void TestsModel::setRecords(QList<TestRecord> records)
{
    // The reset makes attached views and the TestsFilter proxy drop every row and mapping they
    // held before the list is swapped, and then ask for all of them again.
    beginResetModel();
    m_records = std::move(records);
    endResetModel();
}

int TestsModel::rowCount(const QModelIndex &parent) const
{
    // The table is flat: only the invisible root has rows, so a valid parent has none.
    return parent.isValid() ? 0 : int(m_records.size());
}

int TestsModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant TestsModel::data(const QModelIndex &index, int role) const
{
    // A row past the list's end gets no data, the same as an invalid index.
    if (!index.isValid() || index.row() >= m_records.size())
        return {};
    const TestRecord &record = m_records.at(index.row());
    // The numeric mark is checked before any column, so every column of the row gives it.
    if (role == MarkRole)
        return markOf(record);
    // The counts, the percentage, the time and the mark are centred; the text columns stay on the
    // left.
    if (role == Qt::TextAlignmentRole) {
        switch (index.column()) {
        case Errors:
        case Percent:
        case Time:
        case Mark:
            return int(Qt::AlignCenter);
        default:
            return int(Qt::AlignLeft | Qt::AlignVCenter);
        }
    }
    if (role == Qt::ToolTipRole) {
        // The folder's tooltip adds the journal line the record came from, as "folder, строка 12";
        // every other column repeats its displayed text.
        const QString text = index.column() == Folder
            ? QCoreApplication::translate("zorvan::records::Texts", "%1, строка %2")
                  .arg(record.folder)
                  .arg(record.line)
            : data(index, Qt::DisplayRole).toString();
        // An empty text gives no tooltip at all rather than an empty box.
        return text.isEmpty() ? QVariant() : QVariant(plainToolTip(text));
    }
    if (role != Qt::DisplayRole)
        return {};
    switch (index.column()) {
    case Date:
        // The date is shown as dd.MM.yyyy, or in the journal's own wording when it could not be
        // read.
        return shownDate(record.date, record.dateText);
    case Pupil:
        return record.pupil;
    case ExerciseColumn:
        return exerciseCaption(record.exercise);
    case Errors:
        return record.errors;
    case Percent:
        return QStringLiteral("%1%").arg(record.percent);
    case Time:
        // The seconds are padded to two digits, so 4 minutes 7 seconds shows as "4:07".
        return QStringLiteral("%1:%2").arg(record.minutes).arg(record.seconds, 2, 10, QLatin1Char('0'));
    case Mark:
        // The grade is shown as the journal wrote it; MarkRole carries it as a number.
        return record.grade;
    case WrongProblems:
        return wrongProblemsText(record);
    case Folder:
        return record.folder;
    default:
        return {};
    }
}

QVariant TestsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case Date:
        return QCoreApplication::translate("zorvan::records::Texts", "Дата");
    case Pupil:
        return QCoreApplication::translate("zorvan::records::Texts", "Ученик");
    case ExerciseColumn:
        return QCoreApplication::translate("zorvan::records::Texts", "Упражнение");
    case Errors:
        return QCoreApplication::translate("zorvan::records::Texts", "Ошибок");
    case Percent:
        return QCoreApplication::translate("zorvan::records::Texts", "Результат");
    case Time:
        return QCoreApplication::translate("zorvan::records::Texts", "Время");
    case Mark:
        return QCoreApplication::translate("zorvan::records::Texts", "Оценка");
    case WrongProblems:
        return QCoreApplication::translate("zorvan::records::Texts", "Ошибки в примерах");
    case Folder:
        return QCoreApplication::translate("zorvan::records::Texts", "Папка");
    default:
        return {};
    }
}

TestsFilter::TestsFilter(QObject *parent) : QSortFilterProxyModel(parent)
{
    setSortCaseSensitivity(Qt::CaseInsensitive);
}

const TestsModel *TestsFilter::tests() const
{
    return qobject_cast<const TestsModel *>(sourceModel());
}

void TestsFilter::setPupil(const std::optional<QString> &pupil)
{
    m_pupil = pupil;
    // Each setter runs filterAcceptsRow again over every source row, so the view follows at once.
    invalidateFilter();
}

void TestsFilter::setExercise(const std::optional<Exercise> &exercise)
{
    m_exercise = exercise;
    invalidateFilter();
}

void TestsFilter::setPeriod(const Period &period)
{
    m_period = period;
    invalidateFilter();
}

void TestsFilter::setText(const QString &text)
{
    // The text is trimmed so blanks around it do not stop a match; blanks alone count as no text.
    m_text = text.trimmed();
    invalidateFilter();
}

QList<const TestRecord *> TestsFilter::shownRecords() const
{
    QList<const TestRecord *> shown;
    const TestsModel *model = tests();
    if (model == nullptr)
        return shown;
    shown.reserve(rowCount());
    // Each proxy row is mapped back to its source row. The pointers point into the model's own
    // list, so they hold only until its records are replaced.
    for (int row = 0; row < rowCount(); ++row)
        shown.append(&model->record(mapToSource(index(row, 0)).row()));
    return shown;
}

bool TestsFilter::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    const TestsModel *model = tests();
    if (model == nullptr || sourceParent.isValid())
        return false;
    const TestRecord &record = model->record(sourceRow);
    // The exact tests come first: pupil, exercise and period must all match before the text is
    // looked at.
    if (m_pupil && record.pupil != *m_pupil)
        return false;
    if (m_exercise && record.exercise != *m_exercise)
        return false;
    if (!m_period.contains(record))
        return false;
    if (m_text.isEmpty())
        return true;
    const auto has = [this](const QString &field) { return field.contains(m_text, Qt::CaseInsensitive); };
    // The text is found in any case anywhere in the pupil, the date as the journal wrote it, the
    // folder or the exercise caption, while the grade must equal it whole.
    if (has(record.pupil) || has(record.dateText) || has(record.folder)
        || has(exerciseCaption(record.exercise)) || record.grade == m_text)
        return true;
    // Failing those, a row still passes when any of its wrongly solved problems contains the text.
    return std::any_of(record.wrong.cbegin(), record.wrong.cend(),
                       [&has](const files::WrongProblem &problem) { return has(problem.text); });
}

bool TestsFilter::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    const TestsModel *model = tests();
    const int leftRow = left.row();
    const int rightRow = right.row();
    const TestRecord &a = model->record(leftRow);
    const TestRecord &b = model->record(rightRow);
    int order = 0;
    switch (left.column()) {
    case TestsModel::Pupil:
        // Case is ignored first and only breaks a tie, so "иванов" and "Иванов" sit together in a
        // fixed order.
        order = QString::compare(a.pupil, b.pupil, Qt::CaseInsensitive);
        if (order == 0)
            order = QString::compare(a.pupil, b.pupil);
        break;
    case TestsModel::ExerciseColumn:
        order = int(a.exercise) - int(b.exercise);
        break;
    case TestsModel::Errors:
    case TestsModel::Percent: // the percentage only ever falls as the errors grow
        // The percentage column sorts on the errors too, reversed below. With 1 and 3 errors the
        // order is -2, negated to 2, so in ascending order the 3-error row, with the lower
        // percentage, comes first.
        order = a.errors - b.errors;
        break;
    case TestsModel::Time:
        order = secondsOf(a) - secondsOf(b);
        break;
    case TestsModel::Mark:
        // markOf gives 0 for no mark, so in ascending order ungraded tests come before the 2s.
        order = markOf(a) - markOf(b);
        break;
    case TestsModel::WrongProblems:
        order = QString::compare(wrongProblemsText(a), wrongProblemsText(b));
        break;
    case TestsModel::Folder:
        order = QString::compare(a.folder, b.folder);
        break;
    default: // the date: the rows are in the order the tests were taken
        break;
    }
    if (left.column() == TestsModel::Percent)
        order = -order;
    // Equal keys, and the date column, fall back to the source row, which is the order the tests
    // were taken in. Two tests with 2 errors in rows 3 and 5 keep row 3 first.
    return order != 0 ? order < 0 : leftRow < rightRow;
}

} // namespace zorvan::records
