#include "drill/form1.h"

namespace zorvan {

namespace {

// The box shows its icon only after a wrong last answer.
MessageIcon resultsIcon(bool lastAnswerWrong)
{
    return lastAnswerWrong ? MessageIcon::Information : MessageIcon::None;
}

const ExerciseTraits traits{
    u"Таблица умножения",
    u"СтатистикаТУ.txt",
    &files::firstFiveCharacters, // "2 x 3 =" -> "2 x 3"
    true, // Enter leaves the correction even with an empty box
    &resultsIcon,
};

} // namespace

Form1::Form1() : TableWindow(traits, problems::multiplicationBank())
{
    setObjectName(QStringLiteral("Form1"));
}

} // namespace zorvan
