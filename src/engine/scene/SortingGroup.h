#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Kel {

/// Draws its node and all below it as one unit, in tree order. Groups are drawn layer by layer, by the camera that
/// lists the layer, and within a layer by rising order; a group inside another leaves it and is sorted by itself.
///
///     <group layer="Fighters" order="2">
class SortingGroup : public Component {
public:
    ~SortingGroup() override;

    /// Without a layer of its own, that of the nearest group above.
    const std::string& GetLayer() const;
    void SetLayer(std::string _layer) { m_layer = std::move(_layer); }
    int GetOrder() const { return m_order; }
    void SetOrder(int _order) { m_order = _order; }
    /// Drawn and touched right after that group of its layer, above it and under all that is drawn after it, while
    /// that one is active; null for its own order.
    void SetDrawnAbove(const SortingGroup* _group) { m_drawnAbove = _group; }

    /// The active groups of a layer, lowest first; of equal ones the older first.
    static std::vector<SortingGroup*> Sorted(std::string_view _layer);

protected:
    void OnLoad(const Element& _element) override;

private:
    void OnAttach() final;

    std::string m_layer;
    int m_order = 0;
    Ref<const SortingGroup> m_drawnAbove;
};

} // namespace Kel
