#include "drill/form2.h"

namespace zorvan {

namespace {

const ExerciseTraits traits{
    u"Таблица деления",
    u"СтатистикаТД.txt",
    &files::withoutLastCharacter, // "12 : 3 =" -> "12 : 3 ", the blank stays
    false, // an empty box holds Enter back, even from the correction
    &alwaysInformation,
};

} // namespace

Form2::Form2() : TableWindow(traits, problems::divisionBank())
{
    setObjectName(QStringLiteral("Form2"));
}

} // namespace zorvan
