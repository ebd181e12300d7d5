/*
 * Spends what the player has earned on levels, stats, abilities, skills, gear, relics and
 * familiars by tapping the game's buttons through m_hand. The free functions read game state and
 * answer whether, or on what, to spend; most methods ask them before opening a menu, and the
 * buying loops ask again before each tap, since a tap may change funds, prices and the best
 * choice. MAX_TAPS ends such a loop when taps have no effect. The weapon in hand steers skills,
 * gear and summons, and the guide's current mission can change what goes first.
 */
#include "tools/drive/autoplay/AutoPlayer.h"

#include "engine/records/Format.h"
#include "game/character/growth/PlayerAbility.h"
#include "game/character/growth/PlayerPotentiality.h"
#include "game/character/growth/WeaponMastery.h"
#include "game/character/skills/Skill.h"
#include "game/character/skills/SkillSlot.h"
#include "game/character/skills/SkillTray.h"
#include "game/data/Balance.h"
#include "game/data/Item.h"
#include "game/data/User.h"
#include "game/equipment/crew/Crew.h"
#include "game/equipment/crew/skills/CrewPassiveSkill.h"
#include "game/equipment/gear/Equip.h"
#include "game/equipment/relics/Relic.h"
#include "game/missions/guide/Guide.h"
#include "game/summon/Summon.h"

#include <ranges>

namespace Kel {

namespace {

using eMenu = Hand::eMenu;

/// Of one button on one visit.
constexpr int MAX_TAPS = 40;
constexpr int ANCIENT_TICKET_PRICE = 20;
/// Kept for the summons that the guide will ask for.
constexpr int DIA_RESERVE = 300;

// The table keeps two rules that other code leans on: the ids start at 1 in the order of the
// menu's rows, as BuyAbilities taps row id - 1, and the first entry is the fallback of
// ChooseAbility.
struct Ability {
    int id;
    eMissionType mission;
    /// It is bought while it costs no more than attack divided by this.
    int thrift;
};
constexpr Ability ABILITIES[] = {{1, eMissionType::atk_lv_reached, 1},
                                 {2, eMissionType::hp_lv_reached, 3},
                                 {3, eMissionType::hp_recovery_lv_reached, 12},
                                 {4, eMissionType::critical_lv_reached, 20},
                                 {5, eMissionType::critical_chance_lvup, 20},
                                 {6, eMissionType::none, 20},
                                 {7, eMissionType::none, 20}};

/// The one that the guide asks for, or else the best bargain, among those open and below their maximum.
int ChooseAbility()
{
    // Price times thrift, and the lowest weight wins. With attack at 1000 gold, health at 300
    // weighs 900 and is bought first, while at 400 it weighs 1200 and waits. The ability that the
    // guide asks for weighs 0 until its step is cleared, then its usual weight again.
    const auto weigh = [](const Ability& _ability) {
        const bool isAsked = _ability.mission != eMissionType::none &&
                             _ability.mission == Guide::GetCurrMissionType() && !Guide::IsCleared(Guide::GetCurrID());
        return PlayerAbility::GetLvupGold(_ability.id, 1) * (isAsked ? 0 : _ability.thrift);
    };
    const auto isOpen = [](const Ability& _ability) {
        return !PlayerAbility::IsLocked(_ability.id) && !PlayerAbility::IsMaxLv(_ability.id);
    };
    // The view needs a name: min_element on a temporary one would give back no usable iterator.
    auto open = ABILITIES | std::views::filter(isOpen);
    // On equal weights the earlier entry of the table wins.
    const auto best =
        std::ranges::min_element(open, [&](const Ability& _a, const Ability& _b) { return weigh(_a) < weigh(_b); });
    // With nothing open, best is the end and must not be dereferenced. The first ability is named
    // instead, and CanBuyAbility turns it down if it is at its maximum.
    return best == open.end() ? ABILITIES[0].id : best->id;
}

bool CanBuyAbility(int _id)
{
    return !PlayerAbility::IsMaxLv(_id) && Item::Get(eItemType::gold) >= PlayerAbility::GetLvupGold(_id, 1);
}

/// The largest step of the tab bar whose levels the gold covers, as a player with gold to spare would pick it rather
/// than press a hundred times.
int ChooseAbilityStep(int _id)
{
    // The index is the tab of the bar: 0 buys 1 level, 1 buys 10, 2 buys 100.
    constexpr int64_t LEVELS_BY_STEP[] = {1, 10, 100};
    // Caps the levels priced below. With 37 left, step 2 is priced at 37 levels and step 1 at 10,
    // so a step larger than what is left can still be chosen.
    const int64_t left = PlayerAbility::GetBook(_id).max_lv - PlayerAbility::GetLv(_id);
    // Tries the largest step first and leaves out step 0, which is the answer when no larger one
    // can be paid; BuyAbilities has checked the price of one level before it asks.
    for (int step = std::ssize(LEVELS_BY_STEP) - 1; step > 0; --step)
        if (Item::Get(eItemType::gold) >= PlayerAbility::GetLvupGold(_id, std::min(LEVELS_BY_STEP[step], left)))
            return step;
    return 0;
}

bool CanLevelUp()
{
    return !User::IsMaxLv() && Item::Get(eItemType::exp) >= User::GetLvupNeedExp(User::GetLv());
}

bool CanRaiseSkill(int _id)
{
    int weapon = 0;
    int cnt = 0;
    if (!Skill::IsOpen(_id) || Skill::IsComplete(_id))
        return false;
    // A level takes copies of a weapon besides the rubies, and this call fills in which weapon and
    // how many. Both have to be at hand.
    Skill::GetLvupNeedWeapon(_id, weapon, cnt);
    return Equip::GetCount(weapon) >= cnt && Item::Get(eItemType::ruby) >= Skill::GetLvupNeedOpal(_id);
}

/// As the skill menu lists them.
std::vector<int> GetListedPassives()
{
    std::vector<int> ids = Skill::GetPassiveSkills();
    // LearnSkills uses the position in this list as the row to tap, so the order must match the
    // menu. The stable sort keeps skills with the same open_lv in the order they came in.
    std::ranges::stable_sort(ids, {}, [](int _id) { return Skill::GetBook(_id).open_lv; });
    return ids;
}

eEquipType WeaponInHand()
{
    return User::GetWeaponType(false);
}

int FindBestOwned(eEquipType _type)
{
    // The last open id of the list wins, which makes it the best only as long as GetListIds runs
    // from weak to strong. 0 means that none is owned.
    int best = 0;
    for (const int id : Equip::GetListIds(_type))
        best = Equip::IsOpen(id) ? id : best;
    return best;
}

bool CanMerge(eEquipType _type)
{
    return std::ranges::any_of(Equip::GetListIds(_type), [](int _id) { return Equip::GetEnableMergeCount(_id) > 0; });
}

bool CanRaiseEquip(int _id)
{
    // Accessories are cheaper, and would leave no growth stone for the weapon.
    const bool isItsTurn = IsWeapon(Equip::GetEquipType(_id)) ||
                           Equip::GetLv(_id) < Equip::GetLv(Equip::GetMountID(WeaponInHand())) ||
                           Guide::GetCurrMissionType() == eMissionType::accessories_lvup;
    // With the weapon in hand at level 30, an accessory at 29 may be raised, but one at 30 waits,
    // unless the guide asks for accessory levels.
    return isItsTurn && !Equip::IsMaxLv(_id) && Item::Get(eItemType::growth_stone) >= Equip::GetLvupGrowthStone(_id);
}

/// With the growth stones that the weapon in hand does not need for its next level: it has first call on them.
bool CanRaisePassive(int _crewType, int _slot)
{
    const int id = Crew::GetPassiveId(_crewType, _slot);
    if (!Crew::IsOpenPassive(_crewType, _slot) || CrewPassiveSkill::IsMaxLv(id))
        return false;
    const int weapon = Equip::GetMountID(WeaponInHand());
    // Nothing is held back when no weapon is mounted or the mounted one is at its maximum.
    // Otherwise, with 500 stones, a passive at 200 and the weapon's next level at 350, the check
    // is 500 >= 550 and the passive waits. Other kinds of cost are compared without a reserve.
    const BigInteger reserve = weapon > 0 && !Equip::IsMaxLv(weapon) ? Equip::GetLvupGrowthStone(weapon) : 0;
    return std::ranges::all_of(CrewPassiveSkill::GetLvupPrice(id), [&](const ItemData& _cost) {
        return Item::Get(_cost.type) >= _cost.amount + (_cost.type == eItemType::growth_stone ? reserve : 0);
    });
}

bool CanRollPotential(int _slot)
{
    // Asks for rolls left in the slot, where ShouldResetPotential asks for none left, so one
    // reading of a slot cannot satisfy both.
    return PlayerPotentiality::GetUsedCnt(_slot) < PlayerPotentiality::MAX_SLOT_LVUP_CNT &&
           Item::Get(eItemType::dragon_dust) >= PlayerPotentiality::GetLvupDragonDust(_slot);
}

/// A slot that has used its rolls and came out short of what it may reach is worth starting over, when there is dust
/// for all its rolls again.
bool ShouldResetPotential(int _slot)
{
    // Four good rolls reach this; the average falls some way below it.
    constexpr int HOPED_TOTAL = 40;
    // Adds up the levels of all stats of the slot, whose ids start at 1. A total of 39 is worth a
    // reset, 40 is kept.
    int total = 0;
    for (int id = 1; id <= PlayerPotentiality::MAX_STAT_CNT; ++id)
        total += PlayerPotentiality::GetLv(_slot, id);
    // The dust for every roll is asked for up front, since a reset without it would give up the
    // old levels and leave the slot half rolled. The price becomes a BigInteger before it is
    // multiplied.
    return PlayerPotentiality::GetUsedCnt(_slot) >= PlayerPotentiality::MAX_SLOT_LVUP_CNT && total < HOPED_TOTAL &&
           Item::Get(eItemType::chip) >= Balance::GetValue(eBalanceType::potentiality_reset_chip) &&
           Item::Get(eItemType::dragon_dust) >=
               BigInteger(PlayerPotentiality::GetLvupDragonDust(_slot)) * PlayerPotentiality::MAX_SLOT_LVUP_CNT;
}

bool CanRaiseMastery(eEquipType _type)
{
    return !WeaponMastery::IsMaxLv(_type) &&
           WeaponMastery::GetExp(_type) >= WeaponMastery::GetNeedExp(_type, WeaponMastery::GetLv(_type));
}

} // namespace

void AutoPlayer::LevelUp()
{
    // The menu is opened only if a level can be paid for. The loop ends at the first tap that
    // fails, and popups are closed after each tap to clear the way for the next.
    if (CanLevelUp() && m_hand.OpenMenu(eMenu::character))
        for (int taps = 0; taps < MAX_TAPS && CanLevelUp() && m_hand.Tap("Account/LevelUp"); ++taps)
            m_hand.ClosePopups();
    // Runs even when no level was gained, so points left from an earlier visit are spent too.
    SpendStatPoints();
}

void AutoPlayer::SpendStatPoints()
{
    constexpr int STRENGTH_ROW = 0;
    constexpr int HEALTH_ROW = 1;
    if (Item::Get(eItemType::stat_point) <= 0 || !OpenPage(eMenu::character, 1))
        return;
    // Two points for strength, then one for health: taps 0 and 1 go to strength, 2 to health, 3
    // and 4 to strength again. The result of a tap is not looked at, so the cap is what ends the
    // loop if the points stop falling.
    for (int taps = 0; taps < MAX_TAPS && Item::Get(eItemType::stat_point) > 0; ++taps)
        m_hand.TapInRow("Growths", taps % 3 == 2 ? HEALTH_ROW : STRENGTH_ROW, "Lvup");
}

void AutoPlayer::BuyAbilities()
{
    if (!CanBuyAbility(ChooseAbility()) || !OpenPage(eMenu::character, 0))
        return;
    // The choice is made anew for each tap, as a purchase can raise the price enough to make
    // another ability the better bargain.
    for (int taps = 0; taps < MAX_TAPS && CanBuyAbility(ChooseAbility()); ++taps) {
        const int id = ChooseAbility();
        const int step = ChooseAbilityStep(id);
        // The step is a setting that the game keeps between taps, so the tab is touched only when
        // it differs from the one wanted.
        if (step != PlayerAbility::GetLvupStep())
            m_hand.TapTab("Steps", step);
        m_hand.TapInRow("Abilities", id - 1, "Lvup");
    }
}

void AutoPlayer::LearnSkills()
{
    if (Skill::IsReadyToOpenPassive() && m_hand.OpenMenu(eMenu::skill) && m_hand.Tap("Panels/Learn"))
        m_hand.Tap("PopupSkillList/ClaimAll");

    const eEquipType weapon = WeaponInHand();
    // As the battle reads it: a weapon that never chose a tray plays its first.
    const int tray = SkillTray::GetUsedTray(eBattleType::stage, weapon, true);
    // Kept whole, with closed and mounted skills in it, because an index into it has to be the row
    // in the menu.
    const std::vector<int> passives = GetListedPassives();
    for (int slot = 1; slot <= SkillSlot::MAX_SLOT_CNT; ++slot) {
        // Closed slots and filled ones are passed over, so a mounted passive is not replaced.
        if (!SkillSlot::IsOpen(slot) || SkillSlot::GetSkill(weapon, tray, slot) > 0)
            continue;
        // Asks the game about each passive again for every slot, so one just mounted in slot 1 is
        // not offered for slot 2.
        const auto spare = std::ranges::find_if(
            passives, [&](int _id) { return Skill::IsOpen(_id) && !SkillSlot::IsPassiveMounted(_id, weapon, tray); });
        if (spare != passives.end())
            MountPassive(static_cast<int>(spare - passives.begin()), slot);
    }
}

void AutoPlayer::MountPassive(int _row, int _slot)
{
    // Each tap leads to the next popup, and the chain stops at the first that fails. Slots count
    // from 1 in the game's state but from 0 in the popup, hence the - 1.
    if (m_hand.OpenMenu(eMenu::skill) && m_hand.TapInRow("Panels/Passives", _row) &&
        m_hand.Tap("PopupSkillDetail/Mount"))
        m_hand.TapOver("PopupSkillMountSelect", "Passive", _slot - 1);
}

void AutoPlayer::RaiseSkill()
{
    // Skill levels use up weapons, so a summon for the weapon in hand brings the next one nearer.
    // none_of also holds for an empty list, so a weapon without active skills leads to a summon as
    // well.
    if (std::ranges::none_of(Skill::GetActiveSkills(WeaponInHand()), &CanRaiseSkill))
        return SummonEquipment(WeaponInHand());
    RaiseSkills();
}

void AutoPlayer::RaiseSkills()
{
    // The treasure that the guide asks for costs rubies too, and more than a skill level.
    if (Guide::GetCurrMissionType() == eMissionType::buy_treasure)
        return;
    const std::vector<int> skills = Skill::GetActiveSkills(WeaponInHand());
    for (size_t i = 0; i < skills.size(); ++i) {
        // The buttons count from 1: skills[0] is Panels/Active1.
        if (!CanRaiseSkill(skills[i]) || !m_hand.OpenMenu(eMenu::skill) ||
            !m_hand.Tap(Format("Panels/Active{0}", i + 1)))
            continue;
        // The three step buttons are tried in order and the first that can be tapped is used; if
        // none can, the skill is left.
        for (int taps = 0; taps < MAX_TAPS && CanRaiseSkill(skills[i]); ++taps)
            if (!m_hand.Tap("PopupSkillDetail/Step1") && !m_hand.Tap("PopupSkillDetail/Step2") &&
                !m_hand.Tap("PopupSkillDetail/Step3"))
                break;
        m_hand.ClosePopups();
    }
}

void AutoPlayer::SpendDiamonds()
{
    const int price = Summon::GetPriceDia(eSummonGroup::accessories, Summon::MULTI_CNT);
    // Keeps DIA_RESERVE untouched: at a price of 500 it goes on down to 800 diamonds and stops at
    // 799. Every third summon is for accessories, and as the count is a member the turn carries
    // over from one visit to the next.
    for (int taps = 0; taps < MAX_TAPS && Item::Get(eItemType::dia) >= price + DIA_RESERVE; ++taps)
        SummonEquipment(++m_summonCnt % 3 == 0 ? eEquipType::acc : WeaponInHand());
}

void AutoPlayer::SummonEquipment(eEquipType _type)
{
    const bool isWeapon = IsWeapon(_type);
    // Asks for the bare price, without DIA_RESERVE, so that the guide's errands, which call this
    // directly, can draw on the reserve. The price of the accessories group stands for weapons
    // too.
    if (Item::Get(eItemType::dia) < Summon::GetPriceDia(eSummonGroup::accessories, Summon::MULTI_CNT) ||
        !OpenPage(eMenu::shop, 0) || !m_hand.TapTab("SummonTabs", isWeapon ? 0 : 1))
        return;
    // The open weapons are listed first, in their order.
    const auto row =
        std::count_if(WEAPON_TYPES.begin(), std::ranges::find(WEAPON_TYPES, _type), &Equip::IsOpenEquipType);
    // row is the number of open weapon types ahead of this one: if the second type is still
    // closed, the third is in row 1. Accessories have a row of their own and do not use it.
    if (isWeapon)
        m_hand.TapInRow("Groups", static_cast<int>(row), "Summon11");
    else
        m_hand.Tap("RingRow/Summon11");
}

void AutoPlayer::SummonRelic()
{
    if (OpenPage(eMenu::shop, 0) && m_hand.TapTab("SummonTabs", 2))
        m_hand.Tap("Relic1");
}

void AutoPlayer::SummonClass()
{
    if (m_hand.OpenMenu(eMenu::character) && m_hand.Tap("Tabs/Class") && m_hand.Tap("PopupPlayerClass/Summon"))
        m_hand.Tap("PopupPlayerClassGacha/One");
}

void AutoPlayer::TendEquipment()
{
    // The weapon has first call on the growth stones, unless the guide wants them for an accessory.
    if (Guide::GetCurrMissionType() != eMissionType::accessories_lvup)
        TendEquipment(WeaponInHand());
    // Accessories come after the weapon and get the stones it left.
    TendEquipment(eEquipType::acc);
}

void AutoPlayer::TendEquipment(eEquipType _type)
{
    const bool isWeapon = IsWeapon(_type);
    // Asked before the page is opened and again after the merges, which can change both the best
    // piece and what can be raised.
    const auto needsVisit = [_type] {
        const int best = FindBestOwned(_type);
        return best > 0 && (!Equip::IsMounted(best) || CanRaiseEquip(best));
    };
    const bool hasWork = needsVisit() || CanMerge(_type) || (isWeapon && CanRaiseMastery(_type));
    if (!hasWork || !OpenPage(eMenu::equip, isWeapon ? 0 : 1))
        return;

    if (isWeapon)
        m_hand.TapTab("EquipPanel/Types", ToInt(_type) - 1);
    for (int taps = 0; taps < MAX_TAPS && isWeapon && CanRaiseMastery(_type); ++taps)
        m_hand.Tap("MasteryLvup");
    if (CanMerge(_type) && m_hand.Tap("EquipPanel/MergeAll"))
        m_hand.Tap("PopupMerge/MergeAll");
    m_hand.ClosePopups();

    // Looked up after the merges, as they may have brought a better piece than the one owned
    // before.
    const int best = FindBestOwned(_type);
    const std::string list = isWeapon ? Format("Weapons/List{0}", ToInt(_type)) : "Accessories/List";
    if (!needsVisit() || !m_hand.TapInRow(list, Equip::GetOrder(best) - 1, "Open"))
        return;
    m_hand.TapTab("PopupEquip/Tabs", 0);
    m_hand.Tap("PopupEquip/Mount");
    for (int taps = 0; taps < MAX_TAPS && CanRaiseEquip(best); ++taps)
        m_hand.Tap("PopupEquip/Lvup");
}

void AutoPlayer::BuyTickets()
{
    // The exchange goes the other way, tickets for rubies, and the tickets are the scarcer.
    constexpr int ANCIENT_TAB = 3;
    constexpr int TICKET_ROW = 0;
    // Buys once a visit; coins left over wait for the next one.
    if (Item::Get(eItemType::ancient_coin) >= ANCIENT_TICKET_PRICE && OpenPage(eMenu::shop, ANCIENT_TAB) &&
        m_hand.TapInRow("Ancient/Products", TICKET_ROW, "Buy"))
        m_hand.Tap("PopupPermissionUseGoods/Pay");
}

void AutoPlayer::RaiseRelics()
{
    if (!OpenPage(eMenu::equip, 2))
        return;
    // Rows go by id and include relics not owned, so those are skipped without shifting the row.
    // The price is not checked here: each owned relic gets one tap.
    for (int id = 1; id <= Relic::MAX_BOOK_CNT(); ++id)
        if (Relic::GetCount(id) > 0)
            m_hand.TapInRow("RelicList", id - 1, "Lvup");
}

void AutoPlayer::RaiseFamiliars()
{
    for (int type = 1; type <= Crew::TYPE_CNT; ++type) {
        const auto hasWork = [type] {
            // The end of iota is exclusive, so the + 1 takes in the last slot.
            return std::ranges::any_of(std::views::iota(1, Crew::MAX_PASSIVE_CNT + 1),
                                       [type](int _slot) { return CanRaisePassive(type, _slot); });
        };
        if (!hasWork() || !m_hand.OpenMenu(eMenu::crew) || !m_hand.Tap(Format("Crew{0}", type)))
            continue;
        // CanRaisePassive is asked before each tap, so the stones reserved for the weapon are
        // still there after several levels.
        for (int slot = 1; slot <= Crew::MAX_PASSIVE_CNT; ++slot)
            for (int taps = 0; taps < MAX_TAPS && CanRaisePassive(type, slot); ++taps)
                if (!m_hand.Tap(Format("PopupCrewInfo/Passive{0}/Lvup", slot)))
                    break;
        m_hand.ClosePopups();
    }
}

void AutoPlayer::TendPotentials()
{
    const auto slots = std::views::iota(1, PlayerPotentiality::MAX_SLOT_CNT + 1);
    if (std::ranges::none_of(slots, [](int _slot) { return CanRollPotential(_slot) || ShouldResetPotential(_slot); }) ||
        !OpenPage(eMenu::character, 1) || !m_hand.Tap("GrowthPage/Potential"))
        return;
    for (const int slot : slots) {
        if (!CanRollPotential(slot) && !ShouldResetPotential(slot))
            continue;
        m_hand.TapTab("PopupPlayerPotentiality/Slots", slot - 1);
        // A reset gives the rolls back, so CanRollPotential can turn true and the loop below rolls
        // the slot in the same visit.
        if (ShouldResetPotential(slot) && m_hand.Tap("PopupPlayerPotentiality/Reset"))
            m_hand.Tap("PopupPlayerPotentialityReset/Chip");
        // The popup is named because it has to stay open: the rolls below are tapped in it.
        m_hand.ClosePopups("PopupPlayerPotentiality");
        for (int taps = 0; taps < PlayerPotentiality::MAX_SLOT_LVUP_CNT && CanRollPotential(slot); ++taps)
            m_hand.Tap("PopupPlayerPotentiality/Roll");
    }
}

void AutoPlayer::RaiseFamiliar()
{
    // Taps without asking CanRaisePassive, so the weapon's reserve of growth stones does not hold
    // up the guide's step. The familiar's number is that of the weapon type.
    if (m_hand.OpenMenu(eMenu::crew) && m_hand.Tap(Format("Crew{0}", ToInt(WeaponInHand()))))
        m_hand.Tap("PopupCrewInfo/Passive1/Lvup");
}

} // namespace Kel
