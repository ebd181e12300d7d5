#pragma once

#include "engine/ui/Text.h"
#include "game/character/classes/PlayerClassCard.h"
#include "game/core/OBJ.h"
#include "game/data/ItemData.h"
#include "game/equipment/gear/EquipCard.h"
#include "game/ui/widgets/GoodsCard.h"

namespace Kel {

/// Any reward on the card of its kind: the piece <item-card>.
class ItemCard : public OBJ {
public:
    void Set(const ItemData& _data);

private:
    Child<GoodsCard> m_GoodsCard{this, "Goods"};
    Child<EquipCard> m_EquipCard{this, "Equipment"};
    Child<PlayerClassCard> m_PlayerClassCard{this, "Class"};
    Child<Text> m_TextAmount{this, "Amount"};
};

} // namespace Kel
