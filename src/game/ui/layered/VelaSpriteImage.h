#pragma once

#include "engine/scene/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "game/ui/assets/SpriteAtlas.h"
#include "game/ui/layered/SpriteImageLookup.h"

namespace Kel {

/// One part of a layered sprite, on a <sprite> or an <image>. Its colour is the product of three factors.
///
///     <sprite class="VelaSpriteImage" part="head" image="front" part-color="gold"/>
class VelaSpriteImage : public Component {
public:
    // For the exporter, which turns these into sorting orders.
    static constexpr int MotionOrdersInOrderInLayerGroup = 1000;
    static constexpr int OrderInLayerGroupCount = 16;
    static constexpr int OrderInLayersInGroup = 2;
    static constexpr int OilNonAlphaInG = 0;
    static constexpr int OilAlphaInG = 1;
    static constexpr int OrderInLayerGroupAlphaCount = 8;
    static constexpr int MaxBodyOilGroupIdx = 3;

    std::string pID;
    std::string iID;
    int oilGr = 0;
    /// The factor that animations set.
    Color anCol;

    /// Shows "SET.PART.007.IMAGE" of the atlas.
    void SetPartCos(const SpriteAtlas& _atlas, std::string_view _rsID, int _costumeID);
    /// From part ids to costume ids; a part that has none shows nothing.
    void SetPartCos(const SpriteImageLookup::ResSetImageInfo& _info,
                    const std::map<std::string, std::string>& _partCos);
    void SetPartColor(Color _partColor);
    void SetPartColor(const std::map<std::string, Color>& _partColor);
    void RefreshStates();
    void SetMotionOrder(int _order) { m_motionOrder = _order; }
    int GetMotionOrder() const { return m_motionOrder; }

    // These act on a <sprite> only.
    void SetSortingOrder(int _order);
    /// An additive part keeps its material.
    void SetMaterial(eMaterial _material);
    void SetMaterialOrigin();
    std::optional<eMaterial> GetMaterial() const;
    /// Multiplies, until the next RefreshStates.
    void SetAlpha(float _a);

private:
    void OnLoad(const Element& _element) override;
    void Show(const Sprite& _sprite);

    Ref<SpriteRenderer> m_sprRdr;
    Ref<Image> m_uiImage;
    Color m_partColor;
    Color m_objColor;
    int m_motionOrder = 0;
    eMaterial m_MaterialOrigin = eMaterial::normal;
};

} // namespace Kel
