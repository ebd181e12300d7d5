#pragma once

#include "game/battle/skills/SkillObj.h"
#include "game/ui/buttons/UIButtonTab.h"
#include "game/ui/buttons/UIButtonToggle.h"

namespace Kel {

/// The skill bar: the weapon tabs, the active skills of the weapon in hand, the passive tray in use and auto skill.
/// Slots count from 1. The fight reports to the skills, and reads their effects, through it.
class SkillMgr : public OBJ {
public:
    static inline Ref<SkillMgr> Instance;

    /// With 0 when the bar moves to its expanded place, 1 to its default one, 2 to the bottom.
    Event<int> PosChanged;
    bool IsExpand = false;
    Child<UIGauge> UIGaugeHp{this, "Hp"};
    Child<UIGauge> UIGaugeMp{this, "Mp"};

    // A battle's start, in the order of the calls

    /// Covers the whole bar.
    void SetButtonLock(bool _b) { m_ButtonLockAll->SetActive(_b); }
    void Clear();
    void SetLockPassiveSkill(std::vector<int> _ids) { m_PassiveSkillLockIDs = std::move(_ids); }
    bool IsLockPassiveSkill(int _skill) const;
    /// Locks the other weapons and trays, unless it is none, and binds every slot again.
    void SetLimitWeapon(eEquipType _weaponType);
    /// Outside the stage battle the active skills start ready.
    void StartSkills();

    // Active skills

    void ResetActiveSkill(int _slot, int _skill);
    /// Unless it is locked or on hold.
    void StartActiveSkill(int _slot);
    /// Fires it if it is ready and the hero can. A click is told why not.
    bool ApplyActiveSkill(int _slot, bool _click);
    bool IsActiveSkillActivating(int _slot) const { return m_SkillObjActives[_slot - 1]->IsActivating; }
    bool IsLockActiveSkill(int _slot) const;
    bool IsHoldActiveSkill(int _slot) const;
    void SetAutoSkill(bool _b) { m_UIButtonToggleAuto->Set(_b); }
    void CheckAutoSkill();

    // Passive skills

    void ResetPassiveSkills();
    void StartPassiveSkills();
    /// Mounts and saves; the skill leaves any other slot of the tray.
    void SetPassiveSkill(int _slot, int _skill);
    void ClickPassiveSkillTray(int _idx);

    // Changing weapons (SkillMgr.Weapons.cpp). The tabs are locked while a skill plays or a change is under way.

    void SetWeaponChangeLock(bool _b);
    void SetSkillPlaying(bool _b);
    /// The hero has its new weapon: the skills restart, and the delay until the next change begins.
    void ChangeFinish();

    // The fight (SkillMgr.Fight.cpp)

    void AddConditionAttackCount();
    void AddConditionHpReduce(int _percentage);
    /// The percentage of hit points to revive with, or 0.
    BigInteger AddConditionDie();
    void AddConditionMissDodge();
    void AddConditionHitByBoss();
    /// Whether a passive makes every hit on a stunned or airborne monster critical.
    bool IsCritical(bool _stun, bool _airborne) const;
    BigInteger GetStatValue(eStatType _statType, bool _poison, bool _atkStop) const;
    /// The passives' share of every stat outside poison and a stopped attack, worked out again from the records.
    StatTally SumRecords() const;
    bool IsPassiveContainsByCondition(eSkillConditionType _type) const;
    bool IsPassiveContains(int _skill) const;

    // Place (SkillMgr.Layout.cpp). Positions are pixels from the top of the screen, and negative.

    /// Gives the height above the panel that is open.
    float SetExpandPanel(bool _b);
    void SetBottomPos();
    float GetDefaultPosY() const;
    float GetAnchoredPosY() const { return GetNode().GetPosition().y; }
    void ShowGaugeHpMp(bool _b) { m_GaugeGroup->SetActive(_b); }
    /// The row of passive slots, which the mounting popup borrows and gives back.
    Node* GetPassiveIconGroup() const { return m_PassiveIconGroup; }
    void AttachPassiveIconGroup();
    /// The tray that the guide points at: one that is not in use.
    Node& GetRectTransformButtonTrayGuide() const
    {
        return m_PassiveSkillTrayTab->GetTab(m_PassiveSkillTrayTab->IDX == 0 ? 1 : 0);
    }

private:
    void OnLoad(const Element& _element) override;
    void OnCreate() override;
    void OnDestroy() override;
    void ResetActiveSkills();
    void StartActiveSkills(bool _gaugeFill);
    void ActiveSkillOpen(int _id);
    void ClickAuto(bool _b);
    Sequence ProcessAutoSkill();
    void ResetPassiveSkill(int _slot, int _skill);
    void RefreshPassiveEmpty(int _slot);
    void ClickPassiveEmpty(int _slot);
    void OnLvChanged(int _id);
    static int GetUsedTray();

    void ClickWeapon(int _idx);
    Sequence ProcessWeaponChangeDelay();
    void ShowWeaponChangeDelayGauge(bool _b);
    /// The limit shades only the tabs of open weapons; a closed one's lock shades its tab already.
    void RefreshWeaponLimitShades();

    /// Those that hear of the fight's events: not locked and not on hold.
    std::vector<SkillObj*> GetLivePassives() const;
    std::vector<SkillObj*> GetLiveSkills() const;
    void MoveTo(float _y, int _place);

    Child<UIButtonTab> m_UIButtonTabWeaponType{this, "Weapons"};
    Child<UIButtonTab> m_PassiveSkillTrayTab{this, "Trays"};
    Child<UIButtonToggle> m_UIButtonToggleAuto{this, "Auto"};
    Children<SkillObj> m_SkillObjActives{this, "Active"};
    Children<SkillObj> m_SkillObjPassives{this, "Passive"};
    Children<Node> m_PassiveSlotEmptys{this, "Closed"};
    Children<AnimParticle> m_AnimParticlePassiveMounts{this, "Mounted"};
    Children<Node> m_WeaponChangeLocks{this, "WeaponLimit"};
    Children<Node> m_WeaponLimitShades{this, "WeaponLimitShade"};
    Children<UIGauge> m_UIGaugeWeaponChangeDelays{this, "WeaponDelay"};
    Children<Node> m_TrayChangeLocks{this, "TrayLimit"};
    Child<Node> m_WeaponsBusy{this, "WeaponsBusy"};
    Child<Node> m_PassiveIconHolder{this, "PassiveHolder"};
    Child<Node> m_PassiveIconGroup{this, "Passives"};
    Child<Node> m_GaugeGroup{this, "Gauges"};
    Child<Node> m_ButtonLockAll{this, "LockAll"};

    std::vector<int> m_PassiveSkillLockIDs;
    SequenceHandle m_AutoSkillSequence;
    bool m_isChangingWeapon = false;
    bool m_isSkillPlaying = false;
};

} // namespace Kel
