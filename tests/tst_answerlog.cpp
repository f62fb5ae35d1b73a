// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The answer log's format: a CSV field and its formula guard, the bytes one
// append adds, and the reader: answers back as written, damage found and
// placed, whatever pieces the bytes come in, and the file read from disk.

#include "files/answerlog.h"
#include "files/answerlogreader.h"
#include "files/cp1251.h"
#include "files/csvfield.h"
#include "support/answers.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace zorvan::files;
using zorvan::testing::CollectedAnswers;

namespace {

// Builds one fixed, well-formed answer by Маша that the other helpers and rows vary. It is a right
// answer from a test, with 1200 ms to the first key and no corrections. The 2300 passed here ends
// up in the «До Enter, мс» column, as the expected line in bytesOfAnAppend shows, and damage()
// relies on finding it there in every answer read.
Answer maschasAnswer(int number)
{
    Answer a = zorvan::testing::loggedAnswer(QDate(2008, 3, 12), QStringLiteral("Маша"),
                                             QStringLiteral("7 x 8 ="), true, 2300);
    a.time = QTime(10, 15, 7);
    a.computer = QStringLiteral("класс-3");
    a.start = QTime(10, 12, 0);
    a.number = number;
    a.answer = QStringLiteral("56");
    a.rightAnswer = QStringLiteral("56");
    a.firstKeyMs = 1200;
    return a;
}

// The answer line of Маша's answer `number`.
QByteArray good(int number)
{
    // Appending writes neither a byte-order mark nor a header, so the result is exactly one line
    // ending in CR LF.
    return answerLogBytes({maschasAnswer(number)}, LogStart::Appending);
}

// The same line with one field replaced by `field` as written.
QByteArray withField(int number, int column, const QByteArray &field)
{
    // Dropping the CR LF and splitting on every ';' only works because Маша's answer has no quoted
    // field holding a separator. Columns count from 0 in header order, so column 3 is «Ученик».
    // The new field goes in raw, without csvTextField, so a row can plant malformed quotes or
    // bytes that the writer would never produce.
    QList<QByteArray> fields = good(number).chopped(2).split(';');
    fields[column] = field;
    return fields.join(';') + "\r\n";
}

// The UTF-8 byte-order mark that a created log begins with.
const QByteArray bom("\xEF\xBB\xBF");
// The header line exactly as the writer puts it after the mark: the UTF-16 header text converted
// to UTF-8, ending in CR LF.
const QByteArray header = QString::fromUtf16(answerLogHeader).toUtf8() + "\r\n";

// What one piecewise read yields: the first line of each answer taken, plus the parser's final
// report.
struct Read
{
    // One-based line numbers, in the order the answers were handed over.
    QList<int> firstLines;
    AnswerLogReport report;
};

// `cuts` are ascending offsets into `bytes`, and each feed gets the bytes from the previous cut up
// to this one. With no cuts the whole buffer goes in one feed. A cut of 0, or a cut at the end,
// gives an empty piece, which the parser has to accept.
Read readPieces(const QByteArray &bytes, const QList<qsizetype> &cuts)
{
    CollectedAnswers collected;
    AnswerLogParser parser(collected.taker());
    qsizetype from = 0;
    for (const qsizetype cut : cuts) {
        parser.feed(QByteArrayView(bytes).sliced(from, cut - from));
        from = cut;
    }
    parser.feed(QByteArrayView(bytes).sliced(from));
    // finish() comes only after the last feed, and the report is taken from it. A parser that saw
    // only the pieces cannot know a last line without an end has ended until this call.
    Read read{{}, parser.finish()};
    for (const auto &[first, last] : collected.lines)
        read.firstLines << first;
    return read;
}

} // namespace

// Needed so the _data functions can use Answer and QList<JournalDamage> as column types, and
// QCOMPARE can print them.
Q_DECLARE_METATYPE(Answer)
Q_DECLARE_METATYPE(JournalDamage)

class AnswerLogTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QtTest runs each slot that has a matching _data slot once for every row that slot adds,
    // fetching the columns by name.
    void csvField_data();
    void csvField();

    void bytesOfAnAppend();
    void roundTrip_data();
    void roundTrip();
    void damage_data();
    void damage();
    void decoding_data();
    void decoding();
    void anyPieces();
    void readsAFile();
    void fileErrors();
    void anAppendCompletesACutHeader_data();
    void anAppendCompletesACutHeader();
};

// Two rules show in these rows. A field is quoted, with inner quotes doubled, when it holds ';', a
// quote or anything a spreadsheet may break a line at. An apostrophe goes in front when the first
// character that is not a blank is =, +, - or @, or a full-width or small form of one. Example:
// "=СУММ(1;2)" first gets the apostrophe and is then quoted for its ';'.
void AnswerLogTest::csvField_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("field");
    QTest::newRow("plain") << "Маша"
                           << "Маша";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("blanks kept") << " Маша "
                                 << " Маша ";
    QTest::newRow("separator") << "Иванова; Маша"
                               << "\"Иванова; Маша\"";
    QTest::newRow("quote") << "Маша \"Гроза\""
                           << "\"Маша \"\"Гроза\"\"\"";
    QTest::newRow("line end") << "Маша\nПетя"
                              << "\"Маша\nПетя\"";
    // The separator is ';', so a comma needs no quotes.
    QTest::newRow("comma needs nothing") << "2 x 3, 7 x 8"
                                         << "2 x 3, 7 x 8";
    QTest::newRow("formula") << "=1+2"
                             << "'=1+2";
    QTest::newRow("formula with separator") << "=СУММ(1;2)"
                                            << "\"'=СУММ(1;2)\"";
    QTest::newRow("plus") << "+7 - 4"
                          << "'+7 - 4";
    QTest::newRow("minus") << "-7 + 1"
                           << "'-7 + 1";
    QTest::newRow("at") << "@cmd"
                        << "'@cmd";
    // Only the start of the text counts; a sign further in is left alone.
    QTest::newRow("sign inside") << "Маша=1"
                                 << "Маша=1";
    // What a spreadsheet may look past before it looks for a sign.
    QTest::newRow("after blanks") << "  =1"
                                  << "'  =1";
    QTest::newRow("after a tab, quoted for the tab") << "\t=1"
                                                     << "\"'\t=1\"";
    QTest::newRow("after a CR") << "\r=1"
                                << "\"'\r=1\"";
    QTest::newRow("after a no-break space") << QStringLiteral("\u00A0=1") << QStringLiteral("'\u00A0=1");
    QTest::newRow("after a zero-width space") << QStringLiteral("\u200B+1") << QStringLiteral("'\u200B+1");
    QTest::newRow("after a byte-order mark") << QStringLiteral("\uFEFF-1") << QStringLiteral("'\uFEFF-1");
    QTest::newRow("after an ideographic space") << "\u3000@1"
                                                << "'\u3000@1";
    // Blanks with no sign after them get no guard.
    QTest::newRow("blanks and nothing else") << " \u00A0 "
                                             << " \u00A0 ";
    QTest::newRow("a letter after blanks") << " М=1"
                                           << " М=1";
    QTest::newRow("full-width equals") << "＝1+2"
                                       << "'＝1+2";
    QTest::newRow("full-width plus") << "＋7"
                                     << "'＋7";
    QTest::newRow("full-width minus") << "－7"
                                      << "'－7";
    QTest::newRow("full-width at") << "＠cmd"
                                   << "'＠cmd";
    QTest::newRow("small equals") << "﹦1"
                                  << "'﹦1";
    QTest::newRow("full-width after a no-break space") << "\u00A0＝1"
                                                       << "'\u00A0＝1";
    // U+2212, the mathematical minus, is not among the guarded signs.
    QTest::newRow("a minus sign is no formula") << "\u22125"
                                                << "\u22125";
    // An apostrophe of the text's own stays: the guard comes in front.
    QTest::newRow("apostrophe and a formula") << "'=1"
                                              << "''=1";
    // Without a sign after it, a leading apostrophe is written unchanged and read back unchanged.
    QTest::newRow("apostrophe alone") << "'Маша"
                                      << "'Маша";
    // Line ends a spreadsheet may break at, quoted.
    QTest::newRow("tab") << "Маша\tПетя"
                         << "\"Маша\tПетя\"";
    QTest::newRow("line separator U+2028") << "Маша\u2028Петя"
                                           << "\"Маша\u2028Петя\"";
    QTest::newRow("paragraph separator U+2029") << "Маша\u2029Петя"
                                                << "\"Маша\u2029Петя\"";
    QTest::newRow("next line U+0085") << "Маша\u0085Петя"
                                      << "\"Маша\u0085Петя\"";
    QTest::newRow("vertical tab") << "Маша\vПетя"
                                  << "\"Маша\vПетя\"";
}

// Checks the writer's field and then the reverse path. Outer quotes are stripped and doubled
// quotes undone, as the reader's CSV splitting would do, and textOfCsvField must then give back
// the exact original text. For "'=1" that path is "''=1" and then "'=1" again.
void AnswerLogTest::csvField()
{
    QFETCH(QString, text);
    QFETCH(QString, field);
    QCOMPARE(csvTextField(text), field);
    // The reader takes the guard away again.
    QString contents = field;
    if (contents.startsWith(u'"'))
        contents = contents.sliced(1).chopped(1).replace(QStringLiteral("\"\""), QStringLiteral("\""));
    QCOMPARE(textOfCsvField(contents), text);
}

// Pins the exact bytes of an append against a literal line. The sum shows the guard reaching the
// problem, the answer and the right answer ("'-7 + 1 =", "'-6", "'-6"). The training answer shows
// an empty pupil field, the mode «тренировка» and 0 for a wrong answer.
void AnswerLogTest::bytesOfAnAppend()
{
    Answer sum = maschasAnswer(2);
    sum.exercise = Exercise::Sums;
    sum.problem = QStringLiteral("-7 + 1 =");
    sum.answer = QStringLiteral("-6");
    sum.rightAnswer = QStringLiteral("-6");
    sum.firstKeyMs = 900;
    sum.enterMs = 1500;
    sum.corrections = 1;
    Answer training = maschasAnswer(1);
    training.pupil.clear();
    training.mode = AnswerMode::Training;
    training.answer = QStringLiteral("54");
    training.right = false;
    const QByteArray lines =
        QStringLiteral("12.03.2008;10:15:07;класс-3;Маша;Таблица умножения;тест;10:12:00;1;7 x 8 =;56;56;1;"
                       "1200;2300;0\r\n"
                       "12.03.2008;10:15:07;класс-3;Маша;Сложение и вычитание;тест;10:12:00;2;'-7 + 1 =;"
                       "'-6;'-6;1;900;1500;1\r\n"
                       "12.03.2008;10:15:07;класс-3;;Таблица умножения;тренировка;10:12:00;1;7 x 8 =;54;56;"
                       "0;1200;2300;0\r\n")
            .toUtf8();
    const QList<Answer> answers{maschasAnswer(1), sum, training};
    QCOMPARE(answerLogBytes(answers, LogStart::Appending), lines);
    // Creating adds only the byte-order mark and the header in front; the answer lines are byte
    // for byte the same as for an append.
    QCOMPARE(answerLogBytes(answers, LogStart::Creating),
             "\xEF\xBB\xBF"
                 + QStringLiteral("Дата;Время;Компьютер;Ученик;Упражнение;Режим;Начало;Номер;Пример;Ответ;"
                                  "Верный ответ;Верно;До первой клавиши, мс;До Enter, мс;Исправления\r\n")
                       .toUtf8()
                 + lines);
    // Nothing to write gives no bytes at all, not even a line end.
    QCOMPARE(answerLogBytes({}, LogStart::Appending), QByteArray());
    // The file holds no NUL: one in a text is written as "?".
    Answer zero = maschasAnswer(1);
    zero.pupil = QStringLiteral("Ма") + QChar(0) + QStringLiteral("ша");
    QVERIFY(answerLogBytes({zero}, LogStart::Appending).contains(QStringLiteral(";Ма?ша;").toUtf8()));
}

// Each row is written together with a copy numbered one higher, then read back. The second answer
// in each pair checks that reading goes on correctly after the first.
void AnswerLogTest::roundTrip_data()
{
    QTest::addColumn<Answer>("answer");
    QTest::newRow("a test's answer") << maschasAnswer(1);
    // Fields that exercise every writer rule at once: a formula-like computer name, a pupil name
    // holding a separator, quotes, a CR LF and a guarded apostrophe, surrounding blanks, and
    // answer text with a no-break space and a tab. 86 400 000 ms is one whole day.
    Answer odd = maschasAnswer(30);
    odd.computer = QStringLiteral("=HYPERLINK(\"x\";1)");
    odd.pupil = QStringLiteral(" Иванова; \"Маша\"\r\n'=2 ");
    odd.exercise = Exercise::Sums;
    odd.mode = AnswerMode::Review;
    odd.problem = QStringLiteral("+7 - 4 =");
    odd.answer = QStringLiteral("\u00A0-3\t");
    odd.rightAnswer = QStringLiteral("3");
    odd.right = false;
    odd.firstKeyMs = 0;
    odd.enterMs = 86'400'000;
    odd.corrections = 12;
    QTest::newRow("texts that need quotes and guards") << odd;
    Answer training = maschasAnswer(1);
    training.pupil.clear();
    training.mode = AnswerMode::Training;
    training.exercise = Exercise::Division;
    training.problem = QStringLiteral("56 : 8 =");
    training.answer = QStringLiteral("7");
    training.rightAnswer = QStringLiteral("7");
    QTest::newRow("training, no pupil") << training;
    // A U+FEFF at the start of a field is text, not a file's byte-order mark, and must come back
    // as it was. The guard still applies to the '+' behind it.
    Answer marked = maschasAnswer(2);
    marked.computer = QStringLiteral("\uFEFFкласс");
    marked.pupil = QStringLiteral("\uFEFF+Маша");
    QTest::newRow("byte-order marks in front of texts") << marked;
}

// Creating puts a header first, so report.header must be true. report.lines counts physical lines,
// and the odd row's pupil adds one through its quoted CR LF.
void AnswerLogTest::roundTrip()
{
    QFETCH(Answer, answer);
    Answer next = answer;
    next.number += 1;
    const QByteArray bytes = answerLogBytes({answer, next}, LogStart::Creating);
    CollectedAnswers collected;
    const AnswerLogReport report = parseAnswerLog(bytes, collected.taker());
    QCOMPARE(collected.answers, (QList<Answer>{answer, next}));
    QCOMPARE(report.damage, QList<JournalDamage>{});
    QVERIFY(report.header);
    QCOMPARE(report.answers, qsizetype(2));
    QCOMPARE(report.lines, int(bytes.count('\n')));
    // The second answer begins on the line after the first one's last.
    QCOMPARE(collected.lines.at(1).first, collected.lines.at(0).second + 1);
}

// `answers` lists the one-based line on which each answer read begins. Each damage entry is a
// first line, a last line and a message. `header` says whether the reader recognised the program's
// header.
void AnswerLogTest::damage_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QList<int>>("answers"); // the first lines of the answers read
    QTest::addColumn<QList<JournalDamage>>("damage");
    QTest::addColumn<bool>("header");
    using D = QList<JournalDamage>;
    using L = QList<int>;
    const QByteArray g1 = good(1);
    const QByteArray g2 = good(2);
    const QByteArray g3 = good(3);
    const auto notANumber = [](const char *column) {
        return QStringLiteral("в поле «%1» не целое число").arg(QString::fromUtf8(column));
    };
    const QString fieldCount = QStringLiteral("в строке не 15 полей, разделённых «;»");
    const QString misplaced = QStringLiteral("кавычки не на своих местах");
    const QString unclosed = QStringLiteral("кавычка открыта и не закрыта");

    QTest::newRow("empty file") << QByteArray() << L{} << D{} << false;
    QTest::newRow("a byte-order mark alone") << bom << L{} << D{} << false;
    QTest::newRow("as created") << bom + header + g1 + g2 << L{2, 3} << D{} << true;
    QTest::newRow("header without a byte-order mark") << header + g1 << L{2} << D{} << true;
    QTest::newRow("no header") << g1 + g2 << L{1, 2} << D{} << false;
    // A mark and a header in the middle of the file are passed over silently, and each one still
    // takes a line.
    QTest::newRow("a header again further on (a log begun twice)")
        << bom + header + g1 + bom + header + g2 << L{2, 4} << D{} << true;
    // The append that created the log killed inside its header: the rest
    // of the header follows once the next append completes it (below), or,
    // from an older copy of the program, the answers on lines of their own.
    const QByteArray cutHeader = header.left(header.indexOf("Уче") + int(qstrlen("Уче")));
    QTest::newRow("a header cut short") << bom + cutHeader << L{} << D{} << false;
    QTest::newRow("a header cut short, answers after it")
        << bom + cutHeader + "\r\n" + g1 + g2 << L{2, 3} << D{} << false;
    QTest::newRow("a header cut short in a character")
        << header.left(header.indexOf("Уче") + 1) + "\r\n" + g1 << L{2} << D{} << false;
    QTest::newRow("a header of another kind")
        << QByteArray("Date;Time;Computer\r\n") + g1 << L{2}
        << D{{1, 1, QStringLiteral("первая строка — не тот заголовок, что пишет программа, и не ответ")}}
        << false;
    // Blank lines and lines of only blanks are skipped without damage, but they still count toward
    // later line numbers.
    QTest::newRow("blank lines") << header + "\r\n" + g1 + "  \t\r\n" + g2 + "\r\n" << L{3, 5} << D{} << true;
    // Removing the last four bytes drops ";0" as well as the CR LF, which leaves 14 fields.
    QTest::newRow("fourteen fields") << g1 + good(2).chopped(4) + "\r\n" + g3 << L{1, 3}
                                     << D{{2, 2, fieldCount}} << false;
    QTest::newRow("sixteen fields") << g1 + g2.chopped(2) + ";\r\n" + g3 << L{1, 3} << D{{2, 2, fieldCount}}
                                    << false;
    QTest::newRow("no date") << g1 + withField(2, 0, "32.01.2008") + g3 << L{1, 3}
                             << D{{2, 2, QStringLiteral("в поле «Дата» не дата вида дд.мм.гггг")}} << false;
    QTest::newRow("a date of another form")
        << g1 + withField(2, 0, "2008-03-12") + g3 << L{1, 3}
        << D{{2, 2, QStringLiteral("в поле «Дата» не дата вида дд.мм.гггг")}} << false;
    QTest::newRow("no time") << g1 + withField(2, 1, "25:00:00") + g3 << L{1, 3}
                             << D{{2, 2, QStringLiteral("в поле «Время» не время вида чч:мм:сс")}} << false;
    QTest::newRow("no start") << g1 + withField(2, 6, "10:12") + g3 << L{1, 3}
                              << D{{2, 2, QStringLiteral("в поле «Начало» не время вида чч:мм:сс")}} << false;
    QTest::newRow("no number") << g1 + withField(2, 7, "два") + g3 << L{1, 3}
                               << D{{2, 2, notANumber("Номер")}} << false;
    QTest::newRow("a negative time") << g1 + withField(2, 13, "-5") + g3 << L{1, 3}
                                     << D{{2, 2, notANumber("До Enter, мс")}} << false;
    QTest::newRow("a number too large") << g1 + withField(2, 14, "99999999999") + g3 << L{1, 3}
                                        << D{{2, 2, notANumber("Исправления")}} << false;
    QTest::newRow("an empty time") << g1 + withField(2, 12, "") + g3 << L{1, 3}
                                   << D{{2, 2, notANumber("До первой клавиши, мс")}} << false;
    QTest::newRow("right neither 1 nor 0")
        << g1 + withField(2, 11, "да") + g3 << L{1, 3}
        << D{{2, 2, QStringLiteral("в поле «Верно» не 1 и не 0")}} << false;
    QTest::newRow("an unknown exercise")
        << g1 + withField(2, 4, "Таблица сложения") + g3 << L{1, 3}
        << D{{2, 2, QStringLiteral("в поле «Упражнение» неизвестное упражнение")}} << false;
    QTest::newRow("an unknown mode") << g1 + withField(2, 5, "экзамен") + g3 << L{1, 3}
                                     << D{{2, 2, QStringLiteral("в поле «Режим» неизвестный режим")}}
                                     << false;
    QTest::newRow("a quote inside a field")
        << g1 + withField(2, 3, "Ма\"ша\"") + g3 << L{1, 3} << D{{2, 2, misplaced}} << false;
    QTest::newRow("text after a closing quote")
        << g1 + withField(2, 3, "\"Маша\"x") + g3 << L{1, 3} << D{{2, 2, misplaced}} << false;
    // A quote that opens and never closes: its line is damage, and the
    // lines after it are read as they are.
    QTest::newRow("a quote left open")
        << g1 + withField(2, 3, "\"Маша") + g2 + g3 << L{1, 3, 4} << D{{2, 2, unclosed}} << false;
    QTest::newRow("a quote left open at the end")
        << g1 + withField(2, 3, "\"Маша") << L{1} << D{{2, 2, unclosed}} << false;
    QTest::newRow("a line end in quotes")
        << g1 + withField(2, 3, "\"Ма\r\nша\"") + g3 << L{1, 2, 4} << D{} << false;
    QTest::newRow("an empty line in quotes")
        << g1 + withField(2, 3, "\"Ма\r\n\r\nша\"") + g3 << L{1, 2, 5} << D{} << false;
    // Its second line holds a quote of its own, and makes no answer either.
    QTest::newRow("a quoted line end in a record of the wrong size")
        << g1 + withField(2, 3, "\"Ма\r\nша\";") + g3 << L{1, 4} << D{{2, 3, fieldCount}} << false;
    // 5000 bytes goes beyond the 4096-byte line limit named in the message. The megabyte row below
    // shows that an oversized line with no end is still one damage entry of a single line.
    QTest::newRow("a line too long") << g1 + QByteArray(5000, 'x') + "\r\n" + g3 << L{1, 3}
                                     << D{{2, 2,
                                           QStringLiteral(
                                               "строка длиннее 4096 байт, каких в файле ответов не "
                                               "бывает")}}
                                     << false;
    QTest::newRow("a line of a megabyte, unended") << g1 + QByteArray(1 << 20, '\xE0') << L{1}
                                                   << D{{2, 2,
                                                         QStringLiteral("строка длиннее 4096 байт, каких в "
                                                                        "файле ответов не бывает")}}
                                                   << false;
    QTest::newRow("zeros") << g1 + QByteArray(300, '\0') + "\r\n" + g3 << L{1, 3}
                           << D{{2, 2, QStringLiteral("нулевые байты вместо текста: файл повреждён")}}
                           << false;
    QTest::newRow("zeros run into an answer") << g1 + QByteArray(300, '\0') + g2 + g3 << L{1, 3}
                                              << D{{2, 2,
                                                    QStringLiteral("нулевые байты вместо текста: файл "
                                                                   "повреждён")}}
                                              << false;
    // A line cut off mid-append runs into the next append on the same physical line, and the
    // joined line has the wrong number of fields.
    QTest::newRow("a line cut off, the next appended after it")
        << g1 + g2.left(40) + g2 + g3 << L{1, 3} << D{{2, 2, fieldCount}} << false;
    // Lines: 1 g1, 2 blank, 3 junk, 4 blank, 5 junk, 6 blank, 7 g3. The two junk lines become one
    // stretch, 3 to 5, across the blank between them, and the blank lines on either side stay out
    // of it.
    QTest::newRow("a stretch with a blank line inside, blank lines around it")
        << g1 + "\r\njunk\r\n\r\njunk\r\n\r\n" + g3 << L{1, 7} << D{{3, 5, fieldCount}} << false;
    // A first line that is neither the header nor an answer gets its own message, and a later bad
    // line gets the message for its own fault.
    QTest::newRow("two stretches") << "junk\r\n" + g1 + "junk\r\n" + g3 << L{2, 4}
                                   << D{{1, 1,
                                         QStringLiteral("первая строка — не тот заголовок, что пишет "
                                                        "программа, и не ответ")},
                                        {3, 3, fieldCount}}
                                   << false;
    // The whole file, header included, converted to Windows-1251. The header is still recognised
    // and the answers are still read.
    QTest::newRow("saved again in Windows-1251")
        << toWindows1251(QString::fromUtf8(header + g1 + g2)) << L{2, 3} << D{} << true;
    QTest::newRow("an unended last line") << g1 + g2.chopped(2) << L{1, 2} << D{} << false;
    QTest::newRow("LF line ends") << header.chopped(2) + "\n" + g1.chopped(2) + "\n" + g2.chopped(2) + "\n"
                                  << L{2, 3} << D{} << true;
    // Removing only the LF leaves lone CRs, and these end lines too.
    QTest::newRow("CR line ends") << g1.chopped(1) + g2.chopped(1) << L{1, 2} << D{} << false;
    // Bytes that are not a log at all. The whole run of bad lines, 1 to 4, is one stretch and
    // carries the first-line message.
    QTest::newRow("a file of another kind")
        << QByteArray("\x89PNG\r\n\x1A\n\0\0\0\rIHDR\0\0\0\x10\0\0\0\x10\x08\x06\0\0\0\x1F\xF3\xFF\x61", 33)
        << L{}
        << D{{1, 4, QStringLiteral("первая строка — не тот заголовок, что пишет программа, и не ответ")}}
        << false;
}

// Beyond the lines and damage the row expects, every answer read must carry the values of Маша's
// answer. So no damaged or merged line gets through with its fields shifted. Each damage entry is
// also its own stretch here.
void AnswerLogTest::damage()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QList<JournalDamage>, damage);
    CollectedAnswers collected;
    const AnswerLogReport report = parseAnswerLog(bytes, collected.taker());
    QList<int> firstLines;
    for (const auto &[first, last] : collected.lines)
        firstLines << first;
    QTEST(firstLines, "answers");
    QCOMPARE(report.damage, damage);
    QCOMPARE(report.damageStretches, damage.size());
    QTEST(report.header, "header");
    QCOMPARE(report.answers, collected.answers.size());
    // What is read is what was written.
    for (const Answer &answer : collected.answers) {
        QCOMPARE(answer.date, QDate(2008, 3, 12));
        QVERIFY(answer.pupil.startsWith(QStringLiteral("Ма")));
        QCOMPARE(answer.enterMs, qint64(2300));
    }
}

// A line's texts are UTF-8 where they all are well-formed UTF-8, and
// Windows-1251 otherwise.
void AnswerLogTest::decoding_data()
{
    // Each row puts raw bytes into the pupil field of one good line and checks the text read back.
    QTest::addColumn<QByteArray>("pupil");
    QTest::addColumn<QString>("read");
    QTest::newRow("ASCII") << QByteArray("Masha") << QStringLiteral("Masha");
    QTest::newRow("two bytes") << QByteArray("\xD0\x9C\xD0\xB0\xD1\x88\xD0\xB0") << QStringLiteral("Маша");
    QTest::newRow("three bytes") << QByteArray("\xE2\x82\xAC") << QStringLiteral("€");
    QTest::newRow("four bytes") << QByteArray("\xF0\x9F\x98\x80") << QStringLiteral("😀");
    // U+10FFFF is the highest code point, so its four bytes are still well-formed UTF-8.
    QTest::newRow("the largest") << QByteArray("\xF4\x8F\xBF\xBF") << QString::fromUcs4(U"\U0010FFFF");
    QTest::newRow("a byte-order mark kept")
        << QByteArray("\xEF\xBB\xBFMasha") << QStringLiteral("\uFEFFMasha");
    QTest::newRow("Windows-1251") << QByteArray("\xCC\xE0\xF8\xE0") << QStringLiteral("Маша");
    // One malformed sequence sends the line through Windows-1251 one byte at a time. That is why
    // two bytes come back as two letters here, and why each of the rows after it yields one
    // character per byte.
    QTest::newRow("overlong") << QByteArray("\xC0\xAF") << QStringLiteral("АЇ");
    QTest::newRow("overlong, three bytes") << QByteArray("\xE0\x80\xAF") << QStringLiteral("а\u0402Ї");
    QTest::newRow("a surrogate") << QByteArray("\xED\xA0\x80") << QStringLiteral("н\u00A0\u0402");
    QTest::newRow("beyond U+10FFFF") << QByteArray("\xF4\x90\x80\x80")
                                     << QStringLiteral("ф\u0452\u0402\u0402");
    QTest::newRow("cut short") << QByteArray("\xD0") << QStringLiteral("Р");
    QTest::newRow("a lone continuation byte") << QByteArray("\x80") << QStringLiteral("\u0402");
}

// The field's bad bytes must not cost the line its answer: exactly one answer comes back, with the
// decoded pupil.
void AnswerLogTest::decoding()
{
    QFETCH(QByteArray, pupil);
    CollectedAnswers collected;
    parseAnswerLog(withField(1, 3, pupil), collected.taker());
    QCOMPARE(collected.answers.size(), 1);
    QTEST(collected.answers.front().pupil, "read");
}

// Bytes in pieces of any size read as the whole does: a line, a CR LF or a
// UTF-8 letter cut between two pieces included.
void AnswerLogTest::anyPieces()
{
    const QByteArray bytes = bom + header + good(1) + "junk\r\n" + withField(3, 3, "\"Ма\r\nша\"")
        + good(4).chopped(1) + "\r\r\n" + QByteArray(5000, 'x') + "\n" + good(5).chopped(2) + "\r";
    const Read whole = readPieces(bytes, {});
    QCOMPARE(whole.firstLines, (QList<int>{2, 4, 6, 10}));
    QCOMPARE(whole.report.damage.size(), 2);
    // Every single split point is tried, from 0 to the full size. A split between CR and LF,
    // inside the header or inside a UTF-8 letter must change nothing the report shows.
    for (qsizetype cut = 0; cut <= bytes.size(); ++cut) {
        const Read two = readPieces(bytes, {cut});
        QCOMPARE(two.firstLines, whole.firstLines);
        QCOMPARE(two.report.damage, whole.report.damage);
        QCOMPARE(two.report.lines, whole.report.lines);
        QCOMPARE(two.report.header, whole.report.header);
    }
    // One feed per byte, the hardest case for state carried between feeds.
    QList<qsizetype> everyByte;
    for (qsizetype cut = 1; cut < bytes.size(); ++cut)
        everyByte << cut;
    const Read bytewise = readPieces(bytes, everyByte);
    QCOMPARE(bytewise.firstLines, whole.firstLines);
    QCOMPARE(bytewise.report.damage, whole.report.damage);
}

// A log longer than the piece the reader reads at a time.
void AnswerLogTest::readsAFile()
{
    // More than 3 MiB of numbered answers in one log, under the file name the program uses.
    QTemporaryDir folder;
    const QString path = folder.filePath(QString::fromUtf16(answerLogName));
    QByteArray bytes = answerLogBytes({}, LogStart::Creating);
    for (int number = 1; bytes.size() < qsizetype{3} * 1024 * 1024; ++number)
        bytes += good(number);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
    file.close();
    CollectedAnswers fromFile;
    const AnswerLogReport report = readAnswerLogFile(path, fromFile.taker());
    CollectedAnswers fromBytes;
    QCOMPARE(report.error, QString());
    QCOMPARE(report.damage, QList<JournalDamage>{});
    QCOMPARE(report.answers, parseAnswerLog(bytes, fromBytes.taker()).answers);
    // The file read must match the same bytes read in memory, answer for answer.
    QCOMPARE(fromFile.answers, fromBytes.answers);
    // Answers are numbered 1 upward, so a last number equal to the count means no answer was
    // dropped or read twice at a piece boundary.
    QCOMPARE(fromFile.answers.last().number, int(fromFile.answers.size()));
}

void AnswerLogTest::fileErrors()
{
    QTemporaryDir folder;
    CollectedAnswers collected;
    // Nobody has answered yet.
    const QString missing = folder.filePath(QString::fromUtf16(answerLogName));
    // A log that does not exist yet is no error; the read just gives nothing.
    QCOMPARE(readAnswerLogFile(missing, collected.taker()).error, QString());
    // A missing parent folder gives an error that names the path with native separators and adds
    // its own explanation.
    const QString nowhere = folder.filePath(QStringLiteral("нет/Ответы.csv"));
    QCOMPARE(readAnswerLogFile(nowhere, collected.taker()).error,
             QStringLiteral("Не удалось открыть файл ответов «%1»: ").arg(QDir::toNativeSeparators(nowhere))
                 + QStringLiteral("папка программы не найдена."));
    // A folder where the log should be cannot be opened as a file. Only the message's opening is
    // fixed, and the error itself is printed if the check fails.
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("Ответы.csv")));
    const QString error = readAnswerLogFile(missing, collected.taker()).error;
    QVERIFY2(
        error.startsWith(
            QStringLiteral("Не удалось открыть файл ответов «%1»: ").arg(QDir::toNativeSeparators(missing))),
        qPrintable(error));
    // None of the three failed or empty reads handed over an answer.
    QVERIFY(collected.answers.isEmpty());
}

void AnswerLogTest::anAppendCompletesACutHeader_data()
{
    // Each row is what a log could hold after a crash; the next append writes Маша's first answer.
    QTest::addColumn<QByteArray>("before"); // the log as a crash left it
    QTest::addColumn<QByteArray>("after");  // what the next append makes of it
    const QByteArray created = answerLogBytes({maschasAnswer(1)}, LogStart::Creating);
    const QByteArray start = answerLogBytes({}, LogStart::Creating);
    // Any prefix of the mark and header, even two bytes of the mark, is completed to exactly what
    // creating the log writes in one go.
    QTest::newRow("cut in the byte-order mark") << bom.left(2) << created;
    QTest::newRow("cut after the byte-order mark") << bom << created;
    QTest::newRow("cut in a name") << start.left(start.indexOf("Уче") + 6) << created;
    QTest::newRow("cut in a character") << start.left(start.indexOf("Уче") + 1) << created;
    QTest::newRow("cut before the line end") << start.chopped(2) << created;
    QTest::newRow("cut between CR and LF") << start.chopped(1) << created;
    QTest::newRow("whole header") << start << created;
    // What is not the beginning of the header is kept as it is.
    QTest::newRow("a teacher's note") << QByteArray("заметка") << QByteArray("заметка\r\n") + good(1);
    QTest::newRow("a header of another kind")
        << QByteArray("Date;Time") << QByteArray("Date;Time\r\n") + good(1);
}

// The whole file is read back after the append, so bytes added anywhere, not only at the end,
// would show.
void AnswerLogTest::anAppendCompletesACutHeader()
{
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);
    QTemporaryDir folder;
    const QString path = folder.filePath(QString::fromUtf16(answerLogName));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(before), before.size());
    file.close();
    // The same folder is passed for both of saveAnswers' folder arguments; the append must report
    // success.
    const Folder classFolder = Folder::at(folder.path());
    QVERIFY(saveAnswers(classFolder, classFolder, {maschasAnswer(1)}).saved);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), after);
}

// Creates a main() with a QCoreApplication, since no test here needs widgets.
QTEST_GUILESS_MAIN(AnswerLogTest)
#include "tst_answerlog.moc"
