#pragma once

#include "engine/scene/Child.h"
#include "engine/ui/Image.h"
#include "game/core/Language.h"

namespace Kel {

/// Shows the sprite of the current language on the image of its node, at its own size; failing that, the English one.
///
///     <image class="LocalizeImage" sprites="English:ui/logo Korean:ui/logo-ko"/>
class LocalizeImage : public Component {
public:
    struct LocalizeSprite {
        eLanguage systemLanguage;
        Sprite sprite;
    };

    void Refresh();
    /// Empty when neither language has one.
    Sprite GetSprite(eLanguage _language, eLanguage _fallback) const;

private:
    void OnLoad(const Element& _element) override;
    void OnEnable() override;
    void OnDisable() override;

    Child<Image> m_Image{this, "."};
    std::vector<LocalizeSprite> m_LocalizeSprites;
};

} // namespace Kel
