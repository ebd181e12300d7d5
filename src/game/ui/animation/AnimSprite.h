#pragma once

#include "engine/draw/Sprite.h"
#include "engine/scene/Graphic.h"
#include "game/core/OBJ.h"

namespace Kel {

/// Shows sprites one after another on a <sprite>, once or in a loop.
///
///     <sprite class="AnimSprite" frames="a b c" seconds="0.5" speed="1" loop="true" autoplay="true"/>
class AnimSprite : public OBJ {
public:
    bool IsPlaying = false;

    /// Goes on from the frame at which it stopped, unseen during the delay. Gives the seconds of one pass, or 0.
    float Play(float _delay = 0);
    float Play(Vec2 _position, float _delay);
    Sequence PlayAsyn(Vec2 _position);
    /// Also hides.
    void Stop();

    virtual void SetSprite(int _index);
    Color GetColor() const { return m_graphic->GetColor(); }
    void SetColor(Color _color) { m_graphic->SetColor(_color); }

protected:
    std::vector<Sprite> m_sprites;

private:
    void OnLoad(const Element& _element) override;
    void OnEnable() override;
    Sequence ProcessPlay(float _delay);

    Child<Graphic> m_graphic{this, "."};
    bool m_isLoop = false;
    float m_timeScale = 1;
    float m_playTime = 1;
    int m_index = 0;
};

/// The same on an <image>, which takes each frame's size.
class UIAnimSprite : public AnimSprite {
public:
    void SetSprite(int _index) override;
};

} // namespace Kel
