#pragma once

#include "game/ui/buttons/UIButtonTab.h"
#include "game/ui/lists/UIVScroll.h"
#include "game/ui/popups/Popup.h"

namespace Kel {

/// Every skill of a weapon by the level that opens it. Passive skills are claimed here.
class PopupSkillList : public Popup {
public:
    void Show() override;
    void ClickReceiveAll();

private:
    /// The skills that open at one level.
    struct Data {
        int lv = 0;
        std::vector<int> ids;
    };

    void OnLoad(const Element& _element) override;
    void InitScrollView(int _tabIdx);
    void RefreshButtonReceiveAll();

    Child<UIButtonTab> m_WeaponSelectTab{this, "Weapons"};
    Child<UIVScroll> m_UIVScroll{this, "Levels"};
    Child<Node> m_ButtonReceiveAll{this, "ClaimAll"};
    std::vector<Data> m_Datas;
};

} // namespace Kel
