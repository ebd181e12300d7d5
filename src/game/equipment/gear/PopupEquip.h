#pragma once

#include "game/equipment/gear/EquipMergePanel.h"
#include "game/equipment/gear/EquipReinforcePanel.h"
#include "game/ui/buttons/UIButtonTab.h"
#include "game/ui/popups/Popup.h"

namespace Kel {

/// One item in detail, to reinforce, mount or merge. Arrows step through the whole chain of its type.
class PopupEquip : public Popup {
public:
    void Show(eEquipType _type, int _id, Callback<void(int)> _onLvup, Callback<void(int, int)> _onMount,
              Callback<void(int, int)> _onMerge);

private:
    void OnLoad(const Element& _element) override;
    void OnShow() override;
    /// The id's position in the chain; 0 when it is not in it.
    int GetEquipIndex(int _id) const;
    int GetLastIndex() const;
    void Refresh(int _tab);
    void ClickArrow(int _direction);

    Child<Text> m_TextTitle{this, "Title"};
    Child<UIButtonTab> m_UIButtonTab{this, "Tabs"};
    Child<EquipReinforcePanel> m_EquipReinforcePanel{this, "Reinforce"};
    Child<EquipMergePanel> m_EquipMergePanel{this, "Merging"};
    Child<Node> m_arrowPrevious{this, "Previous"};
    Child<Node> m_arrowNext{this, "Following"};
    Child<Node> m_RectTransformButtonLvup{this, "Reinforce/Lvup"};
    eEquipType m_eEquipType = eEquipType::none;
    int m_index = 0;
};

} // namespace Kel
