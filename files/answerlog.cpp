// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "files/answerlog.h"

#include "files/csvfield.h"
#include "files/textlines.h"

#include <QStringList>

namespace zorvan::files {

namespace {

// The enum value is the index: the name arrays follow the order of Exercise and AnswerMode.
template<typename Names>
QString nameIn(const Names &names, quint8 index)
{
    return QString::fromUtf16(names.at(index));
}

// A text as its field holds it. The file holds no NUL (zeros are how a
// damaged file looks): one in a text is written as "?".
QString textField(QString text)
{
    // The NUL is replaced before quoting, so csvTextField never sees a zero character.
    return csvTextField(text.replace(QChar(0), u'?'));
}

QString answerLine(const Answer &a)
{
    // The fields follow the header's order; the Column enum in files/answerfields.cpp reads them
    // back by the same positions, so all three must change together.
    const QStringList fields{
        a.date.toString(QStringView(answerDateFormat)),
        a.time.toString(QStringView(answerTimeFormat)),
        textField(a.computer),
        textField(a.pupil),
        exerciseName(a.exercise),
        modeName(a.mode),
        a.start.toString(QStringView(answerTimeFormat)),
        QString::number(a.number),
        textField(a.problem),
        textField(a.answer.left(longestLoggedAnswer)),
        textField(a.rightAnswer),
        a.right ? QStringLiteral("1") : QStringLiteral("0"),
        QString::number(a.firstKeyMs),
        QString::number(a.enterMs),
        QString::number(a.corrections),
    };
    // Every line, the last included, ends in CR LF, so the next append starts on a fresh line.
    return fields.join(u';') + QStringLiteral("\r\n");
}

} // namespace

QString exerciseName(Exercise exercise)
{
    return nameIn(answerExerciseNames, quint8(exercise));
}

QString modeName(AnswerMode mode)
{
    return nameIn(answerModeNames, quint8(mode));
}

QByteArray answerLogBytes(const QList<Answer> &answers, LogStart start)
{
    QString text;
    // The header is written only by the append that creates the file.
    if (start == LogStart::Creating)
        text = QString::fromUtf16(answerLogHeader) + QStringLiteral("\r\n");
    for (const Answer &answer : answers)
        text += answerLine(answer);
    QByteArray bytes = text.toUtf8();
    // The byte-order mark is added as raw bytes after the conversion to UTF-8, so it stays at the
    // very start of the file.
    if (start == LogStart::Creating)
        bytes.prepend(utf8Mark);
    return bytes;
}

AppendResult saveAnswers(const Folder &classFolder, const Folder &journalFolder, const QList<Answer> &answers,
                         std::chrono::milliseconds lockWait)
{
    // Two byte strings are passed: the answer lines to append, and the mark with the header alone
    // (an empty list with Creating). The second goes first into a log that is found new or empty.
    return appendInJournalFolder(classFolder, journalFolder, QString::fromUtf16(answerLogName),
                                 answerLogBytes(answers, LogStart::Appending), lockWait,
                                 answerLogBytes({}, LogStart::Creating));
}

} // namespace zorvan::files
