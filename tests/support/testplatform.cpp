#include "support/testplatform.h"

#include "drill/drillstate.h"

namespace zorvan::testing {

TestPlatform::TestPlatform()
{
    Module1::resetDrill();
    Platform::install(this);
}

TestPlatform::~TestPlatform()
{
    Platform::install(nullptr);
    Module1::resetDrill();
}

QString TestPlatform::path(const QString &fileName) const
{
    return folder.path() + u'/' + fileName;
}

float TestPlatform::secondsSinceMidnight()
{
    return clock;
}

QString TestPlatform::longDate()
{
    return date;
}

void TestPlatform::seedRandom(float seed)
{
    seeds << seed;
}

float TestPlatform::nextRandom()
{
    ++drawsTaken;
    if (!draws.isEmpty())
        return draws.takeFirst();
    return fallback();
}

QString TestPlatform::programFolder()
{
    return folder.path();
}

void TestPlatform::showMessage(QWidget *parent, const QString &text, const QString &title,
                               MessageIcon icon)
{
    const Message message{text, title, icon, parent};
    messages << message;
    if (onMessage)
        onMessage(message);
}

} // namespace zorvan::testing

namespace zorvan::testing {

namespace {

QtMessageHandler previousHandler = nullptr;

void filterHeadlessNotes(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg && message.startsWith(QLatin1String("This plugin does not support")))
        return;
    if (previousHandler)
        previousHandler(type, context, message);
}

} // namespace

void quietHeadlessPlatform()
{
    const QtMessageHandler previous = qInstallMessageHandler(filterHeadlessNotes);
    if (previous != filterHeadlessNotes)
        previousHandler = previous;
}

} // namespace zorvan::testing
