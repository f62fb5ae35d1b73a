// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Pages on paper: the class table, a pupil's page, the facts grids, the
// fluency of an exercise, a practice sheet. A report is a list of sections, each starting on a new
// A4 page, under a heading that names the class folders and the period.

#include "records/fluencymodel.h"
#include "records/practicesheet.h"
#include "records/summaries.h"

#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>

QT_BEGIN_NAMESPACE
class QPagedPaintDevice;
QT_END_NAMESPACE

namespace zorvan::teacher {

struct ReportSection
{
    QString html;
    // What its <img src> names, drawn only while its pages are painted, so
    // that a report of many pupils holds one chart at a time.
    QList<std::pair<QUrl, std::function<QImage()>>> images;
};

class Report
{
public:
    Report(QStringList folders, records::Period period);

    void addClassTable(const QList<records::ClassRow> &rows);
    // `fluency`: the pupil's «наизусть N из M» (records::pupilFluencyText), if any.
    void addPupilPage(const records::PupilSummary &summary, const QString &fluency = {});
    // `answers`: the logs, where they cover the grid's tests (records::logsCover).
    void addFactsGrid(const records::FactsGrid &grid, const std::optional<QString> &pupil,
                      const records::Fluency *answers = nullptr);
    // Two sections: the problems, then their answers.
    void addPracticeSheet(const QString &pupil, Exercise exercise,
                          const QList<records::PracticeProblem> &sheet);
    // The fluency of one exercise as `model` shows it: the grid or the list,
    // each fact in the colour of its status.
    void addFluencyPage(const records::FluencyModel &model);
    // The class table, the facts of each exercise, where the answer logs
    // hold answers the fluency of each exercise for the class, and every
    // pupil's page with the pupil's fluency line.
    void addWholeClass(const QList<records::TestRecord> &records,
                       const std::shared_ptr<const records::Fluency> &fluency = nullptr,
                       int thresholdMs = records::defaultFluencyThreshold);

    const QList<ReportSection> &sections() const { return m_sections; }
    QString heading() const;

    // Lays the report out on A4 pages and paints it; returns the pages painted.
    int paint(QPagedPaintDevice &printer) const;

private:
    QStringList m_folders;
    records::Period m_period;
    QList<ReportSection> m_sections;
};

// Writes `bytes` to the file at `path` whole (a file that was there is
// replaced only once all of it is written). Empty, or why not,
// naming the file's full path.
QString saveFile(const QString &path, const QByteArray &bytes);
// The same for contents made as they are written: `contents` hands them
// piece by piece to the writer it is given, which says whether the piece
// was written, and gives false once one was not.
using PieceWriter = std::function<bool(QByteArrayView)>;
QString saveFile(const QString &path, const std::function<bool(const PieceWriter &)> &contents);

// The report as the bytes of a PDF file; empty when it could not be painted.
QByteArray pdfBytes(const Report &report);
// Writes what pdfBytes() painted, as saveFile() does; nothing painted is a
// failed write.
QString savePdfBytes(const QString &path, const QByteArray &pdf);

// Writes the report as a PDF file. Empty, or why it could not be
// written, naming the file's full path.
QString writePdf(const Report &report, const QString &path);

} // namespace zorvan::teacher
