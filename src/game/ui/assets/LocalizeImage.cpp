/*
 * Reads pairs of language and sprite at load, and picks among them whenever the component is
 * enabled or the language changes.
 */
#include "game/ui/assets/LocalizeImage.h"

#include "engine/core/Element.h"
#include "game/core/Localize.h"
#include "game/data/User.h"

namespace Kel {

KEL_COMPONENT(LocalizeImage)

void LocalizeImage::OnLoad(const Element& _element)
{
    for (const std::string& entry : _element.GetWords("sprites")) {
        const size_t colon = entry.find(':');
        const std::optional<eLanguage> language = ParseEnum<eLanguage>(entry.substr(0, colon));
        // A word with no colon is looked up whole, so "English" alone does parse and needs the
        // second test.
        if (!language || colon == std::string::npos)
            _element.Fail("expected language:sprite, not " + entry);
        m_LocalizeSprites.push_back({*language, Sprite::Find(entry.substr(colon + 1))});
    }
}

void LocalizeImage::OnEnable()
{
    // The language may have changed while the component was disabled and not listening.
    Refresh();
    Localize::Changed().Add({this, &LocalizeImage::Refresh});
}

void LocalizeImage::OnDisable()
{
    Localize::Changed().RemoveAll(this);
}

void LocalizeImage::Refresh()
{
    // When neither language has a sprite, the image keeps what it shows.
    if (const Sprite sprite = GetSprite(User::systemLanguage(), eLanguage::English)) {
        m_Image->SetSprite(sprite);
        m_Image->SetNativeSize();
    }
}

Sprite LocalizeImage::GetSprite(eLanguage _language, eLanguage _fallback) const
{
    Sprite fallback;
    for (const LocalizeSprite& entry : m_LocalizeSprites) {
        // An exact match ends the search at once, while the fallback is only remembered, since a
        // match may still follow.
        if (entry.systemLanguage == _language)
            return entry.sprite;
        if (entry.systemLanguage == _fallback)
            fallback = entry.sprite;
    }
    return fallback;
}

} // namespace Kel
