// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "teacher/assignmentwords.h"

#include "records/assignment.h"
#include "teacher/texts.h"

namespace zorvan::teacher {

// Puts records::assignmentSummary of the assignment into a translated sentence, so any change to
// how the summary reads shows wherever this line is used.
QString assignmentLine(const files::Assignment &assignment)
{
    return Texts::tr("Задание для повторения: %1.").arg(records::assignmentSummary(assignment));
}

QString pupilAssigned(const records::Fluency &fluency, const QString &pupil,
                      const files::Assignment &assignment, int thresholdMs)
{
    // Counts the assigned facts this pupil answers within thresholdMs, then lets
    // records::assignedFluentText word that count.
    return records::assignedFluentText(records::assignedFluentCount(fluency, pupil, assignment, thresholdMs));
}

QStringList assignedByPupil(const records::Fluency &fluency, const files::Assignment &assignment,
                            int thresholdMs)
{
    QStringList lines;
    // One line per pupil, in the order fluency.pupils() gives; with no pupils in the logs the list
    // comes back empty.
    const QStringList pupils = fluency.pupils();
    for (const QString &pupil : pupils)
        lines << QStringLiteral("%1 — %2").arg(pupil, pupilAssigned(fluency, pupil, assignment, thresholdMs));
    return lines;
}

} // namespace zorvan::teacher
