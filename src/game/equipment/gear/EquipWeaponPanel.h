/*
 * Declares the panel whose selected tab is its only record of the current weapon type. GetType and
 * GetList both derive from that tab's index, so the inherited list code and the mastery display
 * cannot disagree about which weapon is shown.
 */
#pragma once

#include "game/data/Kinds.h"
#include "game/equipment/gear/EquipListPanel.h"
#include "game/missions/contents/ContentsLocker.h"
#include "game/ui/animation/AnimParticle.h"
#include "game/ui/buttons/UIButtonTab.h"
#include "game/ui/lists/UIVScroll.h"
#include "game/ui/widgets/UIGauge.h"

namespace Kel {

/// The weapon tab of the equipment menu: a list for each weapon type, and the mastery of the one that is shown.
class EquipWeaponPanel : public EquipListPanel {
    void OnLoad(const Element& _element) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    // Tab 0 is scythe, type 1, so tab 2 gives 3, hammer.
    eEquipType GetType() const override { return static_cast<eEquipType>(m_UIButtonTab->IDX + 1); }
    // Lists are matched to tabs by position, so there must be one for each tab, in the same order.
    UIVScrollFixed& GetList() const override { return *m_UIVScrollFixeds[m_UIButtonTab->IDX]; }

    // The index goes unused, as the tab has it already; the parameter is there to fit the tab's
    // click callback.
    void Refresh(int _idx);
    void RefreshMastery();
    void RefreshMasteryGauge(eEquipType _type);
    void ClickMasteryLvup();
    void ClickMasteryInfo();

    Child<UIButtonTab> m_UIButtonTab{this, "Types"};
    Children<UIVScrollFixed> m_UIVScrollFixeds{this, "List"};
    Children<ContentsLocker> m_ContentsLockers{this, "TypeLock"};
    Child<Text> m_TextMasteryLv{this, "MasteryLevel"};
    Child<UIGauge> m_UIGaugeMastery{this, "MasteryGauge"};
    Child<Text> m_TextMasteryStat{this, "MasteryStat"};
    Child<Node> m_masteryLvup{this, "MasteryLvup"};
    Child<Node> m_masteryMax{this, "MasteryMax"};
    Child<AnimParticle> m_AnimParticleMasteryLvup{this, "MasteryEffect"};
};

} // namespace Kel
