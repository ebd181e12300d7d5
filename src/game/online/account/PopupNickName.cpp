/*
 * Filters a nickname as it is typed, checks its length and its words, and has the server register
 * it. Show starts reading the forbidden words in the background while the player types, and
 * ProcessRegister waits for that to end before it checks the name. The popup confirms only from
 * the callback of the registration.
 */
#include "game/online/account/PopupNickName.h"

#include "game/core/Localize.h"
#include "game/data/User.h"
#include "game/online/NetworkMgr.h"
#include "game/online/OnlineTexts.h"
#include "game/ui/popups/PopupIndicator.h"
#include "game/ui/popups/PopupOK.h"
#include "server/protocol/Protocol.h"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>

namespace Kel {

KEL_COMPONENT(PopupNickName)

namespace {

constexpr int TEXT_FORBIDDEN = 1200119;
constexpr int MIN_LENGTH = 2;
/// A long chart is read over about this many frames.
constexpr size_t READ_FRAMES = 10;
constexpr std::array WORD_COLUMNS{"ko", "en", "zh", "ru", "de", "es", "pt", "fr", "ja", "th"};

void Refuse(int _textId)
{
    Popup::Make<PopupOK>().Show(true, Localize::Get(TEXT_NOTICE_TITLE), Localize::Get(_textId));
}

} // namespace

void PopupNickName::OnLoad(const Element& _element)
{
    Popup::OnLoad(_element);
    m_InputField->SetCharacterLimit(Protocol::MAX_NICKNAME_LENGTH);
    // What is typed is replaced by its filtered form at every change, so the player sees the name
    // as it will be sent.
    m_InputField->Changed.Add(
        {this, [this](const std::string& _text) { m_InputField->SetText(CheckValidateText(_text)); }});
}

void PopupNickName::Show(Action _onSelect, Action _onClose)
{
    Popup::Show(false, std::move(_onClose));
    m_onSelect = std::move(_onSelect);
    m_InputField->SetText({});
    StartSequence(ProcessReadForbiddenWords());
}

std::string PopupNickName::CheckValidateText(std::string_view _text)
{
    // Decomposed first, so that a letter and its accent are tested apart, and composed again at
    // the end. "A-b 1!" comes out as "Ab1".
    UErrorCode error = U_ZERO_ERROR;
    const icu::UnicodeString letters =
        icu::Normalizer2::getNFDInstance(error)->normalize(icu::UnicodeString::fromUTF8(_text), error);
    icu::UnicodeString kept;
    // Steps by whole code points, so that a surrogate pair is never split.
    for (int index = 0; index < letters.length(); index = letters.moveIndex32(index, 1))
        if (U_GET_GC_MASK(letters.char32At(index)) & (U_GC_L_MASK | U_GC_M_MASK | U_GC_ND_MASK))
            kept.append(letters.char32At(index));

    std::string text;
    return icu::Normalizer2::getNFCInstance(error)->normalize(kept, error).toUTF8String(text);
}

Sequence PopupNickName::ProcessReadForbiddenWords()
{
    const std::vector<Json> rows = NetworkMgr::GetChartJsonData(eNetChartType::ForbiddenWord).Items();
    // 1000 rows are read 100 to a frame; 7 rows give 0, which the minimum raises to 1, as the
    // remainder below needs a divisor above 0.
    const size_t rowsPerFrame = std::max<size_t>(rows.size() / READ_FRAMES, 1);
    for (size_t row = 0; row < rows.size(); ++row) {
        for (const char* column : WORD_COLUMNS)
            m_ForbiddenWords.emplace(Trim(rows[row][column]["S"].AsText()));
        if ((row + 1) % rowsPerFrame == 0)
            co_await Wait::Frame();
    }
    // A blank cell leaves an empty word, which find meets in every name, so that no name at all
    // would pass.
    m_ForbiddenWords.erase("");
    m_isTextAssetProcessingComplete = true;
}

void PopupNickName::ClickNext()
{
    const std::string nickname = CheckValidateText(m_InputField->GetText());
    // A letter outside the basic plane counts as two units, so one alone meets the minimum.
    const int length = CountUtf16Units(nickname);
    if (length < MIN_LENGTH || length > Protocol::MAX_NICKNAME_LENGTH)
        Refuse(TEXT_NICKNAME_INVALID);
    else
        StartSequence(ProcessRegister(nickname));
}

Sequence PopupNickName::ProcessRegister(std::string _nickname)
{
    PopupIndicator::Instance().Show();
    // The player may confirm before the chart is read, and a name checked against half the words
    // could slip through.
    co_await Wait::Until([this] { return m_isTextAssetProcessingComplete; });

    for (const std::string& word : m_ForbiddenWords) {
        // A word counts anywhere inside the name: "bad" refuses "xbad1".
        if (_nickname.find(word) != std::string::npos) {
            PopupIndicator::Instance().Hide();
            Refuse(TEXT_FORBIDDEN);
            co_return;
        }
    }
    // The user's record takes the name only now, so it never holds one that the server has not
    // accepted.
    const auto onCreated = [this, _nickname] {
        PopupIndicator::Instance().Hide();
        User::Instance().nickname = _nickname;
        User::Save(true);
        Confirm(m_onSelect);
    };
    NetworkMgr::Instance().CreateNickname(_nickname, {this, onCreated});
}

} // namespace Kel
