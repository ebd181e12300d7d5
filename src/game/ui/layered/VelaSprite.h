#pragma once

#include "game/ui/layered/VelaSpriteImage.h"

namespace Kel {

/// The root of a character that is put together from exported parts, which it dresses and tints as one. The battle's
/// figures are rigs and do not need it.
///
///     <node class="VelaSprite" set="knight" atlas="figures/knight">
class VelaSprite : public Component {
public:
    struct Const {
        enum class BlendModes { Alpha, Additive };
        enum class TweenType { Continuous, Interpolated, Static };

        static constexpr float PixelsPerUnit = 10;
        static constexpr float ZDepthPerLayer = 0.0001f;
        static constexpr std::string_view CosIDNone = "__NONE__";

        /// From the exporter's name, in any case. Throws for an unknown one.
        static BlendModes GetBlendModeFromVelaSprite(std::string_view _velaSpriteBlendMode);
    };

    std::string rsID;
    SpriteAtlas SpriteAtlasSkin;

    // Each of these acts on every part.
    void SetPartCostume(int _costumeID);
    void SetPartColor(Color _color);
    void SetMaterial(eMaterial _material);
    void SetMaterialOrigin();
    void SetMotionOrder(int _order);
    void RefreshStates();

    /// As they were at its creation, hidden ones included.
    const std::vector<Ref<VelaSpriteImage>>& GetVelaSpriteImages() const { return m_VelaSpriteImages; }

private:
    void OnLoad(const Element& _element) override;
    void OnCreate() override;
    void OnStart() override;

    std::vector<Ref<VelaSpriteImage>> m_VelaSpriteImages;
};

/// Lines its children up: the first at "origin", each further one "delta" on.
class VelaObjectAlignment : public Component {
    void OnLoad(const Element& _element) override;
};

} // namespace Kel
