#pragma once

#include "game/core/OBJ.h"
#include "game/missions/contents/ContentsLocker.h"
#include "game/ui/buttons/UIButtonTab.h"
#include "game/ui/lists/UIVScroll.h"

namespace Kel {

/// The relic tab of the equipment menu, with the treasures as its second sub-tab.
class EquipRelicPanel : public OBJ {
public:
    /// The treasures are refused while they are locked.
    void ClickTab(int _idx);
    /// Scrolls to the first relic that has a piece, and points the guide at its button.
    void ShowGuideNotiRelicLvupButton();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Refresh();
    void InitRelic();
    void InitTreasure();

    Child<UIButtonTab> m_UIButtonTab{this, "Kinds"};
    Child<UIVScroll> m_relics{this, "RelicList"};
    Child<UIVScroll> m_treasures{this, "TreasureList"};
    Children<ContentsLocker> m_ContentsLockers{this, "KindLock"};
};

} // namespace Kel
