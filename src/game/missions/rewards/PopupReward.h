#pragma once

#include "engine/ui/Text.h"
#include "game/data/ItemData.h"
#include "game/ui/lists/UIVScroll.h"
#include "game/ui/popups/Popup.h"

namespace Kel {

/// Grants rewards and shows them. The grant comes first, so closing early loses nothing.
///
/// The change type names the cause in the goods log; an empty one writes no row.
class PopupReward : public Popup {
public:
    void Show(std::string_view _changeType, const ItemData& _itemData, Action _onClose = nullptr);
    void Show(std::string_view _changeType, const std::vector<ItemData>& _itemDatas, Action _onClose = nullptr);
    void Show(std::string_view _changeType, std::string_view _title, const ItemData& _itemData,
              Action _onClose = nullptr);
    void Show(std::string_view _changeType, std::string_view _title, const std::vector<ItemData>& _itemDatas,
              Action _onClose = nullptr);
    /// Shows rewards that the caller granted already, in the frame that saved the cause of them.
    void ShowGranted(std::string_view _title, const std::vector<ItemData>& _itemDatas, Action _onClose = nullptr);

protected:
    /// Reveals the cells that hold an item, one by one.
    virtual Sequence ProcessShowItem();

    Child<Text> m_TextTitle{this, "Title"};
    /// A grid of ScrollItemReward.
    Child<UIVScrollFixed> m_UIVScrollFixed{this, "Rewards"};

private:
    void Reveal(std::string_view _title, const std::vector<ItemData>& _itemDatas);
};

} // namespace Kel
