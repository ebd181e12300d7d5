#pragma once

#include "engine/ui/Text.h"
#include "game/data/Kinds.h"
#include "game/summon/CardTable.h"
#include "game/ui/popups/Popup.h"

namespace Kel {

/// Grants and reveals a summon that costs nothing. It cannot be left until every card is shown.
class PopupGachaEquip : public Popup {
public:
    enum class eTitleType : uint8_t { none, intro, shop, ruins, max };

    /// When false, leaving only runs the close callback, and the popup stays.
    bool IsClickHide = true;

    /// _onFinish runs when the pieces have been granted, before the reveal.
    void Show(eTitleType _titleType, const std::vector<eEquipType>& _equipTypes, int _cnt, Action _onFinish,
              Action _onClose);
    void ClickBack() override;

private:
    Sequence ProcessUpdate(std::vector<int> _ids);

    Child<Text> m_TextTitle{this, "Title"};
    Child<CardTable> m_Cards{this, "Cards"};
    Child<Node> m_ButtonConfirm{this, "Confirm"};
};

} // namespace Kel
