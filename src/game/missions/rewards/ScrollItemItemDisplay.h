#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/ItemData.h"
#include "game/ui/lists/UIScrollItem.h"

namespace Kel {

/// One kind of goods with its name and its exact amount, which follows the wallet.
class ScrollItemItemDisplay : public UIScrollItem {
public:
    void Set(eItemType _itemType);
    void Refresh();

private:
    Child<Image> m_ImageIcon{this, "Icon"};
    Child<Text> m_TextName{this, "Name"};
    Child<Text> m_TextCount{this, "Count"};
    eItemType m_eItemType = eItemType::none;
};

} // namespace Kel
