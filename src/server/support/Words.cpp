/*
 * Decides which nicknames and chat messages are acceptable by the Unicode category of each
 * character.
 */
#include "server/support/Words.h"

#include "server/protocol/Protocol.h"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>

namespace Kel::Server {

namespace {

constexpr int MIN_NICKNAME_LENGTH = 2;

bool HasOnly(const icu::UnicodeString& _text, uint32_t _categories)
{
    // Steps by whole code points, so a surrogate pair is judged as one character although it
    // counts as two in length().
    for (int index = 0; index < _text.length(); index = _text.moveIndex32(index, 1))
        if (!(U_GET_GC_MASK(_text.char32At(index)) & _categories))
            return false;
    return true;
}

} // namespace

bool IsValidNickname(std::string_view _nickname)
{
    const auto text = icu::UnicodeString::fromUTF8(_nickname);
    UErrorCode error = U_ZERO_ERROR;
    const icu::Normalizer2* composer = icu::Normalizer2::getNFCInstance(error);
    // An "e" followed by a combining acute is refused, since NFC has a single letter for it; two
    // names that look the same could otherwise differ.
    return text.length() >= MIN_NICKNAME_LENGTH && text.length() <= Protocol::MAX_NICKNAME_LENGTH &&
           HasOnly(text, U_GC_L_MASK | U_GC_M_MASK | U_GC_ND_MASK) && composer && composer->isNormalized(text, error);
}

bool IsValidChatMessage(std::string_view _message)
{
    const auto text = icu::UnicodeString::fromUTF8(_message);
    // Line breaks and tabs are control characters and fail.
    return !text.isEmpty() && text.length() <= Protocol::MAX_CHAT_LENGTH &&
           HasOnly(text, ~(U_GC_CC_MASK | U_GC_ZL_MASK | U_GC_ZP_MASK));
}

} // namespace Kel::Server
