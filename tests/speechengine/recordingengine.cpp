// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// A Qt TextToSpeech engine for the tests, "zorvan-recording": it speaks
// nothing, and tells the object the test hands it as the parameter
// "recorder" of every request, through its invokable
//     QString heard(const QString &request, const QString &words)
// ("open", "locale", "stop", "say", and "close" as the engine goes), on
// the engine's own thread. What
// heard() returns is an error the request fails with (empty: none), and
// while it does not return, the engine hangs. The parameter "locales" lists
// the voices' locales ("ru_RU").

#include <QTextToSpeechEngine>
#include <QTextToSpeechPlugin>

namespace {

QString tell(QObject *recorder, const QString &request, const QString &words = {})
{
    QString error;
    if (recorder) {
        QMetaObject::invokeMethod(recorder, "heard", Qt::DirectConnection, Q_RETURN_ARG(QString, error),
                                  Q_ARG(QString, request), Q_ARG(QString, words));
    }
    return error;
}

class RecordingEngine final : public QTextToSpeechEngine
{
    Q_OBJECT

public:
    RecordingEngine(QObject *recorder, QList<QLocale> locales, QObject *parent)
        : QTextToSpeechEngine(parent), m_recorder(recorder), m_locales(std::move(locales))
    {
    }
    ~RecordingEngine() override { tell(m_recorder, QStringLiteral("close")); }

    QList<QLocale> availableLocales() const override { return m_locales; }
    QList<QVoice> availableVoices() const override { return {}; }

    void say(const QString &text) override
    {
        const QString error = tell(m_recorder, QStringLiteral("say"), text);
        if (!error.isEmpty()) {
            m_error = error;
            setState(QTextToSpeech::Error);
            Q_EMIT errorOccurred(QTextToSpeech::ErrorReason::Playback, error);
            return;
        }
        setState(QTextToSpeech::Speaking);
    }
    void stop([[maybe_unused]] QTextToSpeech::BoundaryHint hint) override
    {
        tell(m_recorder, QStringLiteral("stop"));
        if (m_state == QTextToSpeech::Speaking)
            setState(QTextToSpeech::Ready);
    }
    void pause([[maybe_unused]] QTextToSpeech::BoundaryHint hint) override { }
    void resume() override { }

    double rate() const override { return 0.0; }
    bool setRate([[maybe_unused]] double rate) override { return false; }
    double pitch() const override { return 0.0; }
    bool setPitch([[maybe_unused]] double pitch) override { return false; }
    QLocale locale() const override { return m_locale; }
    bool setLocale(const QLocale &locale) override
    {
        tell(m_recorder, QStringLiteral("locale"), locale.name());
        m_locale = locale;
        return true;
    }
    double volume() const override { return 1.0; }
    bool setVolume([[maybe_unused]] double volume) override { return false; }
    QVoice voice() const override { return {}; }
    bool setVoice([[maybe_unused]] const QVoice &voice) override { return false; }
    QTextToSpeech::State state() const override { return m_state; }
    QTextToSpeech::ErrorReason errorReason() const override
    {
        return m_error.isEmpty() ? QTextToSpeech::ErrorReason::NoError : QTextToSpeech::ErrorReason::Playback;
    }
    QString errorString() const override { return m_error; }

private:
    void setState(QTextToSpeech::State state)
    {
        m_state = state;
        Q_EMIT stateChanged(state);
    }

    QObject *m_recorder;
    QList<QLocale> m_locales;
    QLocale m_locale;
    QTextToSpeech::State m_state = QTextToSpeech::Ready;
    QString m_error;
};

class RecordingPlugin final : public QObject, public QTextToSpeechPlugin
{
    Q_OBJECT
    Q_INTERFACES(QTextToSpeechPlugin)
    Q_PLUGIN_METADATA(IID "org.qt-project.qt.speech.tts.plugin/6.0" FILE "recordingengine.json")

public:
    QTextToSpeechEngine *createTextToSpeechEngine(const QVariantMap &parameters, QObject *parent,
                                                  QString *errorString) const override
    {
        auto *recorder = parameters.value(QStringLiteral("recorder")).value<QObject *>();
        const QString error = tell(recorder, QStringLiteral("open"));
        if (!error.isEmpty()) {
            *errorString = error;
            return nullptr;
        }
        QList<QLocale> locales;
        for (const QString &name : parameters.value(QStringLiteral("locales")).toStringList())
            locales << QLocale(name);
        return new RecordingEngine(recorder, locales, parent);
    }
};

} // namespace

#include "recordingengine.moc"
