// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Pages on paper: the class table, a pupil's page, the facts grids, a
// practice sheet. A report is a list of sections, each starting on a new
// A4 page, under a heading that names the class folders and the period.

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
    void addPupilPage(const records::PupilSummary &summary);
    void addFactsGrid(const records::FactsGrid &grid, const std::optional<QString> &pupil);
    // Two sections: the problems, then their answers.
    void addPracticeSheet(const QString &pupil, Exercise exercise,
                          const QList<records::PracticeProblem> &sheet);
    // The class table, the facts of each exercise and every pupil's page.
    void addWholeClass(const QList<records::TestRecord> &records);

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
// replaced only once all of it is written). Empty, or in Russian why not,
// naming the file's full path.
QString saveFile(const QString &path, const QByteArray &bytes);

// Writes the report as a PDF file. Empty, or in Russian why it could not be
// written, naming the file's full path.
QString writePdf(const Report &report, const QString &path);

} // namespace zorvan::teacher
