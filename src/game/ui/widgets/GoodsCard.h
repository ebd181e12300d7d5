#pragma once

#include "engine/ui/Image.h"
#include "game/core/OBJ.h"
#include "game/data/ItemData.h"

namespace Kel {

/// The icon of a kind of goods on a card: the piece <goods-card>.
class GoodsCard : public OBJ {
public:
    /// The card hides itself for a kind without an icon.
    void Set(eItemType _itemType);

private:
    Child<Image> m_ImageIcon{this, "Icon"};
};

} // namespace Kel
