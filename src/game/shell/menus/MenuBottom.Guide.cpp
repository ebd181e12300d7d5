/*
 * Picks the control that serves a mission and hands it to GameTouchMgr to point at. ShowGuideNoti
 * chooses the open panel by CurrMenuType, and the panel's type then selects the overload of Lead,
 * which maps the mission to a button. Point is for targets that stay put, Follow for those that
 * can scroll. A mission that the open panel does not serve shows nothing, so the right tab must be
 * open before the call.
 */
#include "game/shell/menus/MenuBottom.h"

#include "game/battle/hud/GameTouchMgr.h"
#include "game/character/CharacterPanel.h"
#include "game/character/skills/SkillPanel.h"
#include "game/dungeons/hub/AdventurePanel.h"
#include "game/equipment/EquipPanel.h"
#include "game/equipment/crew/CrewPanel.h"
#include "game/missions/contents/ContentsMap.h"
#include "game/missions/eMissionType.h"
#include "game/summon/store/ShopPanel.h"

namespace Kel {

namespace {

using enum eMissionType;

void Point(Node* _target)
{
    GameTouchMgr::Instance().ShowGuideNoti(_target);
}

/// For a control that can scroll away.
void Follow(Node* _target)
{
    GameTouchMgr::Instance().ShowGuideNoti(_target, _target);
}

// The target is an argument, so the panel's getter has run before this check, even for closed
// content; null then goes on to ShowGuideNoti.
Node* IfOpen(eContentsType _content, Node* _target)
{
    return ContentsMap::IsOpen(_content) ? _target : nullptr;
}

void Lead(CharacterPanel& _panel, eMissionType _mission)
{
    switch (_mission) {
    case atk_lv_reached:
    case hp_lv_reached:
    case hp_recovery_lv_reached:
        _panel.ResetPosReinforceContents();
        // The button index is the distance from atk_lv_reached, which itself gives 0. These
        // missions must stay in eMissionType in the order of the panel's buttons.
        return Follow(_panel.GetRectTransformReinforceButton(ToInt(_mission) - ToInt(atk_lv_reached)));
    case player_lv_reached:
        return Point(_panel.GetRectTransformUserLvupButton());
    case use_stat_point:
        return Follow(_panel.GetRectTransformGrowthLvupButton());
    case player_promotion:
        // Checked here rather than through IfOpen, so that for closed content neither
        // ResetPosPromotionContents nor the getter is called.
        if (!ContentsMap::IsOpen(eContentsType::player_promotion))
            return;
        _panel.ResetPosPromotionContents();
        return Follow(_panel.GetRectTransformPromotionButton());
    case player_promotion_opt_activate:
        return Point(IfOpen(eContentsType::player_promotion, _panel.GetRectTransformPromotionOptButton()));
    case use_player_potential:
    case reset_player_potential:
        return Point(IfOpen(eContentsType::player_potential, _panel.RectTransformButtonPlayerPotential));
    default:
        return;
    }
}

void Lead(SkillPanel& _panel, eMissionType _mission)
{
    switch (_mission) {
    case get_passive_skill:
        return Point(_panel.RectTransformButtonSkillGet);
    case passive_skill_mounted:
        return Follow(_panel.GetRectTransformPassiveItemFirst());
    case skill_lvup:
        return Point(_panel.RectTransformButtonActiveSkill_1);
    default:
        return;
    }
}

void Lead(EquipPanel& _panel, eMissionType _mission)
{
    switch (_mission) {
    case weapon_merge:
        return Point(_panel.RectTransformWeaponMergeButton());
    case accessories_merge:
        return Point(_panel.RectTransformAccMergeButton());
    case weapon_lvup:
        return Follow(_panel.GetRectTransformWeaponItemFirst());
    case accessories_lvup:
        return Follow(_panel.GetRectTransformAccItemFirst());
    case relic_lvup:
        // For relic level-up and for mounting, the pointing is left to the panel itself.
        return _panel.ShowGuideNotiRelicLvupButton();
    case weapon_mounted:
        return _panel.ShowGuideNotiWeaponMount();
    case accessories_mounted:
        return _panel.ShowGuideNotiAccMount();
    default:
        return;
    }
}

void Lead(CrewPanel& _panel, eMissionType _mission)
{
    // Covers the values in between by their number, so a mission added to the enum inside this
    // span leads to the crew guide button too.
    if (_mission >= get_familiar && _mission <= familiar_bonus_opt_activate)
        Point(_panel.GetRectTransformButtonCrewGuide());
}

/// The panel has no button for what is closed.
void Lead(AdventurePanel& _panel, eMissionType _mission)
{
    // Shared by the cases that enter a dungeon, which differ only in the dungeon asked for.
    const auto enter = [&](eDungeonType _dungeon) { Follow(_panel.GetRectTransformChallengeEnterButton(_dungeon)); };
    switch (_mission) {
    case get_slave:
        return Follow(_panel.GetRectTransformAttackEnterButton());
    case slave_mining:
        return Point(IfOpen(eContentsType::gold_mine, _panel.GetRectTransformGoldSetButton()));
    case set_skill_tray_dungeon:
        return Follow(_panel.GetRectTransformChallengeSettingButton(eDungeonType::ancient_labyrinth));
    case enter_ancient_labyrinth:
        return enter(eDungeonType::ancient_labyrinth);
    case enter_monster_lair:
        return enter(eDungeonType::monster_lair);
    case enter_underground_ruins:
    case equip_summon_undergound_ruins:
        return enter(eDungeonType::undergound_ruins);
    case enter_dragon_nest:
        return enter(eDungeonType::dragon_nest);
    case enter_ghost_tomb:
    case ghost_tomb_ranking_show:
        return enter(eDungeonType::ghost_tomb);
    case enter_stone_origin:
        return enter(eDungeonType::stone_origin);
    default:
        return;
    }
}

void Lead(ShopPanel& _panel, eMissionType _mission)
{
    switch (_mission) {
    case weapon_summon:
        return Point(_panel.GetRectTransformWeaponSummonButton());
    case equip_summon_lv_reached:
        // The button is the one weapon_summon uses, here passed as the thing to follow as well.
        return Follow(_panel.GetRectTransformWeaponSummonButton());
    case accessories_summon:
    case accessories_summon_lv_reached:
        return Point(_panel.RectTransformAccSummonButton);
    case relic_summon:
        return Point(_panel.RectTransformRelicSummonButton);
    default:
        return;
    }
}

} // namespace

void MenuBottom::ShowGuideNoti(eMissionType _mission) const
{
    // Each case dereferences its panel without a check, so the panel must be built already.
    // SelectMenu builds it in the same call that sets CurrMenuType, and ProcessWaitForChangePanel
    // waits for the end of a frame before it comes here. With none there is nothing to point at.
    switch (CurrMenuType) {
    case eMenuType::character:
        return Lead(*CharacterPanel::Instance, _mission);
    case eMenuType::skill:
        return Lead(*SkillPanel::Instance, _mission);
    case eMenuType::equip:
        return Lead(*EquipPanel::Instance, _mission);
    case eMenuType::crew:
        return Lead(*CrewPanel::Instance, _mission);
    case eMenuType::adventure:
        return Lead(*AdventurePanel::Instance(), _mission);
    case eMenuType::shop:
        return Lead(*ShopPanel::Instance(), _mission);
    default:
        return;
    }
}

} // namespace Kel
