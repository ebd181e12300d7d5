#pragma once

#include "engine/scene/Component.h"

namespace Kel {

/// Draws the sorting layers it lists, centred on its node. Cameras draw by rising depth, all beneath the interface.
///
///     <camera layers="Shadows Fighters Effects" depth="5"/>
class Camera : public Component {
public:
    /// Half the height of the view in world units. Until it is set, that of the screen.
    float GetOrthographicSize() const;
    void SetOrthographicSize(float _size) { m_orthographicSize = _size; }

    Matrix WorldToScreen() const;
    Vec2 WorldToScreenPoint(Vec2 _world) const { return WorldToScreen() * _world; }
    Vec2 ScreenToWorldPoint(Vec2 _screen) const { return WorldToScreen().Inverse() * _screen; }

    const std::vector<std::string>& GetLayers() const { return m_layers; }
    /// The enabled cameras, lowest depth first.
    static const std::vector<Camera*>& Active();

protected:
    void OnLoad(const Element& _element) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<std::string> m_layers;
    int m_depth = 0;
    float m_orthographicSize = 0;
};

} // namespace Kel
