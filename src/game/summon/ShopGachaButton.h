#pragma once

#include "engine/ui/Button.h"
#include "game/ui/widgets/GoodsCounter.h"

namespace Kel {

/// A summon button with a caption above its price: the piece <gacha-button>.
class ShopGachaButton : public OBJ {
public:
    void Set(std::string_view _text, eItemType _itemType, const BigInteger& _price);
    void Set(eItemType _itemType, const BigInteger& _price) { m_GoodsCounter->Set(_itemType, _price); }
    void SetLock(bool _isLocked) { m_Button->SetInteractable(!_isLocked); }

private:
    Child<Button> m_Button{this, "."};
    Child<Text> m_Text{this, "Caption"};
    Child<GoodsCounter> m_GoodsCounter{this, "Price"};
};

} // namespace Kel
