/*
 * Declares the equipment panel, which holds the tab bar, the locks and the weapon, accessory and
 * relic panels. Requests from the guide are forwarded to the panel concerned, so callers need only
 * the shared Instance.
 */
#pragma once

#include "game/equipment/gear/EquipAccessoriesPanel.h"
#include "game/equipment/gear/EquipWeaponPanel.h"
#include "game/equipment/relics/EquipRelicPanel.h"
#include "game/missions/contents/ContentsLocker.h"
#include "game/ui/buttons/UIButtonTab.h"
#include "game/ui/panels/ExpandablePanel.h"

namespace Kel {

/// The equipment tab of the bottom menu.
class EquipPanel : public ExpandablePanel {
public:
    // ClickTab casts its index to these values, so their order must match the tab bar: 0 is
    // weapon, 2 is relic.
    enum class eTabType : uint8_t { weapon, acc, relic, equip_set, rune };

    // Assigned in OnCreate, so it must not be used before the panel has been created.
    static inline Ref<EquipPanel> Instance;

    /// Both count from 0. The rune tab is refused while it is locked; only the relic tab has sub-tabs.
    void ClickTab(int _mainTab, int _subTab = -1);

    // What the guide points at.
    Node* RectTransformWeaponMergeButton() const { return m_EquipWeaponPanel->GetMergeButton(); }
    Node* RectTransformAccMergeButton() const { return m_EquipAccessoriesPanel->GetMergeButton(); }
    Node* GetRectTransformWeaponItemFirst() const { return m_EquipWeaponPanel->GetRectTransformItemFirst(); }
    Node* GetRectTransformAccItemFirst() const { return m_EquipAccessoriesPanel->GetRectTransformItemFirst(); }
    void ShowGuideNotiWeaponMount() { m_EquipWeaponPanel->ShowGuideNotiMount(); }
    void ShowGuideNotiAccMount() { m_EquipAccessoriesPanel->ShowGuideNotiMount(); }
    void ShowGuideNotiRelicLvupButton() { m_EquipRelicPanel->ShowGuideNotiRelicLvupButton(); }

private:
    void OnCreate() override;
    void OnEnable() override;

    Child<UIButtonTab> m_UIButtonTab{this, "MainTabs"};
    // Refreshed on each enabling, so content that was unlocked while the panel was hidden shows as
    // open on its return.
    Children<ContentsLocker> m_ContentsLockers{this, "MainLock"};
    Child<EquipWeaponPanel> m_EquipWeaponPanel{this, "Weapons"};
    Child<EquipAccessoriesPanel> m_EquipAccessoriesPanel{this, "Accessories"};
    Child<EquipRelicPanel> m_EquipRelicPanel{this, "Relics"};
};

} // namespace Kel
