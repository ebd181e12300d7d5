#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/OBJ.h"

namespace Kel {

/// A bar with an optional label: the piece <gauge>.
class UIGauge : public OBJ {
public:
    /// Clamped to 0..1.
    void SetFill(float _amount) { m_ImageFill->SetFillAmount(_amount); }
    float GetFillAmount() const { return m_ImageFill->GetFillAmount(); }
    /// Does nothing on a gauge without a label.
    void SetText(std::string_view _text);
    void SetSprite(Sprite _sprite) { m_ImageFill->SetSprite(std::move(_sprite)); }

    /// Eases quickly from the present fill. A hidden gauge keeps its fill.
    void StartAnimFill(float _amount);
    /// Runs from one fill to another in seconds of game time.
    void StartAnimFill(float _from, float _to, float _duration);

private:
    Child<Image> m_ImageFill{this, "Fill"};
    Child<Text> m_Text{this, "Label", OPTIONAL};
    SequenceHandle m_filling;
};

/// Moves an image's fill at an even pace. Without a duration the fill stays at the start.
Sequence ProcessFill(Ref<Image> _image, float _from, float _to, float _duration);

} // namespace Kel
