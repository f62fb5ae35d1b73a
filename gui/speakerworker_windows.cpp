// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The voice on Windows through the system's own speech API, SAPI 5, by COM
// on the speaker's thread: a voice of the program's language among the
// voices Windows has (Microsoft Irina on a Russian Windows). Qt
// TextToSpeech is not part of the Windows build.

#include "gui/speakerworker.h"

#include <windows.h>

#include <sapi.h>
#include <wrl/client.h>

#include <string>

namespace zorvan {

namespace {

using Microsoft::WRL::ComPtr;

// Said without SAPI's XML markup, cutting off what is being said.
constexpr DWORD speakFlags = DWORD(SPF_ASYNC) | DWORD(SPF_PURGEBEFORESPEAK) | DWORD(SPF_IS_NOT_XML);

QString resultText(HRESULT result)
{
    return QStringLiteral("0x%1").arg(quint32(result), 8, 16, QLatin1Char('0'));
}

// The primary language of Windows's language identifiers for `language`
// (LANG_RUSSIAN, LANG_ENGLISH).
WORD primaryLanguage(QLocale::Language language)
{
    const std::wstring name = QLocale(language).bcp47Name().toStdWString();
    return PRIMARYLANGID(LANGIDFROMLCID(LocaleNameToLCID(name.c_str(), LOCALE_ALLOW_NEUTRAL_NAMES)));
}

// Whether `voice` speaks `primary`: its attribute Language lists language
// identifiers in hexadecimal, separated by semicolons ("419", "409;9").
bool speaks(ISpObjectToken *voice, WORD primary)
{
    ComPtr<ISpDataKey> attributes;
    if (FAILED(voice->OpenKey(L"Attributes", &attributes)))
        return false;
    WCHAR *languages = nullptr;
    if (FAILED(attributes->GetStringValue(L"Language", &languages)))
        return false;
    const QString list = QString::fromWCharArray(languages);
    CoTaskMemFree(languages);
    for (const QStringView language : QStringView(list).split(u';')) {
        bool number = false;
        const uint identifier = language.trimmed().toUInt(&number, 16);
        if (number && PRIMARYLANGID(LANGID(identifier)) == primary)
            return true;
    }
    return false;
}

// The first of the computer's voices that speaks `primary`, if any.
ComPtr<ISpObjectToken> voiceOf(WORD primary)
{
    ComPtr<ISpObjectTokenCategory> category;
    ComPtr<IEnumSpObjectTokens> voices;
    if (FAILED(
            CoCreateInstance(__uuidof(SpObjectTokenCategory), nullptr, CLSCTX_ALL, IID_PPV_ARGS(&category)))
        || FAILED(category->SetId(SPCAT_VOICES, FALSE))
        || FAILED(category->EnumTokens(nullptr, nullptr, &voices)))
        return {};
    ComPtr<ISpObjectToken> voice;
    while (voices->Next(1, voice.ReleaseAndGetAddressOf(), nullptr) == S_OK) {
        if (speaks(voice.Get(), primary))
            return voice;
    }
    return {};
}

} // namespace

struct SpeakerWorker::Engine
{
    Engine() = default;
    Engine(const Engine &) = delete;
    Engine &operator=(const Engine &) = delete;
    ~Engine()
    {
        voice.Reset();
        if (comStarted)
            CoUninitialize();
    }

    bool comStarted = false; // by this engine, on this thread
    ComPtr<ISpVoice> voice;
};

SpeakerWorker::SpeakerWorker(const ReadingAloud &settings)
    : m_settings(settings), m_language(QLocale(settings.language).language())
{
}

SpeakerWorker::~SpeakerWorker() = default;

void SpeakerWorker::openEngine()
{
    auto engine = std::make_unique<Engine>();
    // SAPI's voice is free-threaded and speaks on a thread of its own: this
    // thread joins COM's multithreaded apartment, and need not pump messages.
    const HRESULT joined = CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    engine->comStarted = SUCCEEDED(joined);
    if (FAILED(joined) && joined != RPC_E_CHANGED_MODE) {
        engineDidNotStart();
        return;
    }
    if (FAILED(CoCreateInstance(__uuidof(SpVoice), nullptr, CLSCTX_ALL, IID_PPV_ARGS(&engine->voice)))) {
        noEngine();
        return;
    }
    // The voice chosen in Windows's settings, when it speaks the language;
    // otherwise the first that does.
    const WORD primary = primaryLanguage(m_language);
    ComPtr<ISpObjectToken> chosen;
    if (SUCCEEDED(engine->voice->GetVoice(&chosen)) && speaks(chosen.Get(), primary)) {
        m_engine = std::move(engine);
        return;
    }
    const ComPtr<ISpObjectToken> voice = voiceOf(primary);
    if (!voice) {
        noVoice();
        return;
    }
    if (FAILED(engine->voice->SetVoice(voice.Get()))) {
        engineDidNotStart();
        return;
    }
    m_engine = std::move(engine);
}

void SpeakerWorker::speak(const QString &words)
{
    const std::wstring text = words.toStdWString();
    const HRESULT result = m_engine->voice->Speak(text.c_str(), speakFlags, nullptr);
    if (FAILED(result))
        engineFailed(resultText(result));
}

void SpeakerWorker::silence()
{
    // Nothing said, the rest purged.
    const HRESULT result = m_engine->voice->Speak(L"", speakFlags, nullptr);
    if (FAILED(result))
        engineFailed(resultText(result));
}

} // namespace zorvan
