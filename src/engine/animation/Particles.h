#pragma once

#include "engine/scene/Graphic.h"

namespace Kel {

struct Effect;

/// Shows an effect on its node, in the world or in the interface. It plays from the start whenever it is shown. Its
/// colour tints the emitters that have none of their own.
///
///     <effect play="level-up" color="#39a1f6"/>
class Particles : public Graphic {
public:
    /// The empty name shows nothing.
    void SetEffect(std::string_view _name);
    /// Null while it shows none.
    const Effect* GetEffect() const { return m_effect; }
    void SetColor(Color _color) { m_effectColor = _color; }

    void Play();
    /// Clears the particles too.
    void Stop() { m_startTime.reset(); }
    bool IsLooping() const;
    float GetDuration() const;
    /// Whether any particle is alive or still to come.
    bool IsAlive() const { return m_startTime && (IsLooping() || GetAge() < GetDuration()); }

    void Draw(DrawList& _list, const Matrix& _toScreen, const Paint& _paint) override;

protected:
    void OnLoad(const Element& _element) override;
    void OnEnable() override { Play(); }

private:
    double Now() const;
    float GetAge() const { return static_cast<float>(Now() - *m_startTime); }

    const Effect* m_effect = nullptr;
    Color m_effectColor;
    std::optional<double> m_startTime;
    uint64_t m_seed = 0;
    bool m_isUnscaled = false;
};

} // namespace Kel
