#pragma once

#include "game/ui/widgets/UIGauge.h"

namespace Kel {

/// The copies of an item against those that one merge takes. The fill changes when they are enough.
class EquipMergeGauge : public UIGauge {
public:
    /// The format gets the copies held and the copies needed.
    void Set(int _id, std::string_view _format);

private:
    void OnLoad(const Element& _element) override;

    std::string m_spriteShort;
    std::string m_spriteEnough;
};

} // namespace Kel
