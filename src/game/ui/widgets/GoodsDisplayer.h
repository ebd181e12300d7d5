#pragma once

#include "game/data/ItemData.h"
#include "game/ui/widgets/ImageCounter.h"

namespace Kel {

/// What the wallet holds of one kind, kept up to date while shown: the piece <wallet item="dia">.
class GoodsDisplayer : public ImageCounter {
public:
    void Set(eItemType _itemType);
    void RefreshCount();

protected:
    void OnLoad(const Element& _element) override;
    void OnEnable() override { Set(m_ItemType); }
    void OnDisable() override;

private:
    eItemType m_ItemType = eItemType::gold;
    int m_LimitNum = 999999;
};

} // namespace Kel
