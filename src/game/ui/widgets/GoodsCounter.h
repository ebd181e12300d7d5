#pragma once

#include "game/data/ItemData.h"
#include "game/ui/widgets/ImageCounter.h"

namespace Kel {

/// The icon of a kind of goods beside an amount: the piece <goods>.
class GoodsCounter : public ImageCounter {
public:
    /// Amounts above the layout's "limit" are shortened with a unit letter.
    void Set(eItemType _itemType, const BigInteger& _count);
    /// A kind without an icon keeps the earlier one.
    void Set(eItemType _itemType, std::string_view _text);

protected:
    void OnLoad(const Element& _element) override;

private:
    int m_LimitNum = 999999;
};

} // namespace Kel
