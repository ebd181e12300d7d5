/*
 * Shows one item's level and stats, and handles levelling it up and mounting it. Refresh draws
 * everything for an id and stores that id in the card, and the click handlers read it back from
 * there, so Refresh must run before a click means anything. While the level button is held,
 * ClickLvup buys one level per call and changes only the state in memory. ClickLvupFinish then
 * saves and logs the whole press as one purchase, whose steps and total are gathered in
 * m_purchase.
 */
#include "game/equipment/gear/EquipReinforcePanel.h"

#include "game/battle/fighters/PlayerObj.h"
#include "game/core/Localize.h"
#include "game/core/Util.h"
#include "game/data/Stat.h"
#include "game/data/StatData.h"
#include "game/equipment/gear/Equip.h"
#include "game/missions/Mission.h"
#include "game/missions/eMissionType.h"
#include "game/online/NetworkMgr.h"
#include "game/online/telemetry/GameReportMgr.h"
#include "game/ui/popups/Toast.h"

namespace Kel {

KEL_COMPONENT(EquipReinforcePanel)

namespace {

constexpr int TEXT_MAX_LEVEL = 5;

// Draws one group of stats that share a single value. The names are joined with a slash, and the
// value is formatted by the rules of the first type, so the types of one group must be of the same
// kind. An empty group hides its line and returns before front() is called, which needs at least
// one element.
void ShowStats(StatDisplayer& _line, const Equip::StatGroup& _group, int _maxLv)
{
    _line.SetActive(!_group.types.empty());
    if (_group.types.empty())
        return;

    std::string names;
    for (const eStatType type : _group.types)
        names += (names.empty() ? "" : "/") + Stat::GetName(type);

    const StatData& data = _group.data;
    std::string value = Stat::ToString(_group.types.front(), data.GetValue());
    // The next level's value is added only if there is a next level and the stat grows with it. At
    // level 4 of 10 the line shows the values for levels 4 and 5; at level 10 of 10 it shows just
    // the current one.
    if (data.GetLv() < _maxLv && data.lvup_val > 0)
        value = Format("{0} <color=#56F64AFF>▶ {1}</color>", value,
                       Stat::ToString(_group.types.front(), data.GetValue(data.GetLv() + 1)));
    _line.Set(names, value);
}

std::string ReportCode(int _id)
{
    return Format("Equip_{0}", _id);
}

/// What the goods log and the money report do not say: the levels gained.
void LogLvup(int _id, int _levels, const BigInteger& _stones)
{
    NetworkMgr::InsertLogEquip(_id, Format("강화 레벨 {0} 상승", _levels), "강화", eItemType::growth_stone, _stones);

    const std::string code = ReportCode(_id);
    // The levels have already been added when this runs, so the starting level is worked out
    // backwards: an item now at 12 after a press that gained 3 is reported as going from 9 to 12.
    const int lv = Equip::GetLv(_id);
    GameReportMgr::ResourceChangeInfos(eObjectType::item, code, std::to_string(_id), code, eChangeActType::level,
                                       lv - _levels, lv, eResultType::none, eItemType::growth_stone, _stones);
}

} // namespace

void EquipReinforcePanel::OnLoad(const Element&)
{
    OnClick("Lvup", &EquipReinforcePanel::ClickLvup);
    OnClick("Mount", &EquipReinforcePanel::ClickMount);
    m_UIButtonRepeatLvup->OnRepeatFinishCallback.Add({this, &EquipReinforcePanel::ClickLvupFinish});
}

void EquipReinforcePanel::OnEnable()
{
    m_AnimParticleLvup->Stop();
}

// Also called by ClickLvup and ClickMount after they change something, so that the level, stats,
// price and buttons are all read afresh from Equip.
void EquipReinforcePanel::Refresh(int _id)
{
    const int lv = Equip::GetLv(_id);
    const int maxLv = Equip::GetMaxLv(_id);
    m_TextName->Set(Equip::GetRankAndName(_id));
    m_TextLv->Set(Format("{0} / {1}", lv, maxLv));
    m_EquipCard->Set(_id, lv);
    m_GaugeCount->Set(_id, "{0}/{1}");

    const Equip::StatGroup mount = Equip::GetMountStatData(_id);
    m_mountGroup->SetActive(!mount.types.empty());
    ShowStats(*m_StatDisplayerMount, mount, maxLv);
    int line = 0;
    // Each group takes the next line in order. An empty group still uses up its line, which
    // ShowStats hides. There must be at least as many lines as groups.
    for (const Equip::StatGroup& own : Equip::GetOwnStatData(_id))
        ShowStats(*m_StatDisplayerOwns[line++], own, maxLv);
    RefreshButtons(_id);
}

// The nodes come in opposing pairs: the buttons or the not-owned note, the mounted mark or the
// mount button. The price shown is the same amount that ClickLvup spends for the next level.
void EquipReinforcePanel::RefreshButtons(int _id)
{
    m_buttonGroup->SetActive(Equip::IsOpen(_id));
    m_notOwned->SetActive(!Equip::IsOpen(_id));
    m_ButtonLvMax->SetActive(Equip::IsMaxLv(_id));
    m_mounted->SetActive(Equip::IsMounted(_id));
    m_buttonMount->SetActive(!Equip::IsMounted(_id));
    m_GoodsCounterLvupPrice->Set(eItemType::growth_stone, Equip::GetLvupGrowthStone(_id));
}

void EquipReinforcePanel::ClickLvup()
{
    const int id = m_EquipCard->ID;
    if (Equip::IsMaxLv(id)) {
        // The repeat button is switched off when no further level can be bought, here and when the
        // stones do not suffice. ClickLvupFinish switches it on again for the next press.
        m_UIButtonRepeatLvup->SetEnable(false);
        Toast::Instance().Show(Localize::Get(TEXT_MAX_LEVEL));
        return;
    }
    // The price is asked for again at each step, since it belongs to the item's present level.
    // Nothing below may run if the payment is refused, or the level would be free.
    if (!m_purchase.Spend(Equip::GetLvupGrowthStone(id))) {
        m_UIButtonRepeatLvup->SetEnable(false);
        return;
    }

    Equip::AddLv(id, 1);
    m_purchase.Keep(Equip::GetSaveBook());
    // One level counts towards two missions: the one for weapons or accessories, and the one for
    // equipment in general.
    Mission::AddProgress(IsWeapon(Equip::GetEquipType(id)) ? eMissionType::weapon_lvup : eMissionType::accessories_lvup,
                         1);
    Mission::AddProgress(eMissionType::equip_lvup, 1);

    Refresh(id);
    OnLvup(id);
    Util::PlayLimitAnimParticle(*m_AnimParticleLvup);
    Util::PlayLimitSFX("SFX_UI_ability_levelup");
}

void EquipReinforcePanel::ClickLvupFinish()
{
    m_UIButtonRepeatLvup->SetEnable(true);
    // A press that bought nothing, because the item was at its highest level or the first payment
    // was refused, is neither saved nor logged.
    if (!m_purchase.HasSpent())
        return;
    const int id = m_EquipCard->ID;
    // The steps and the total are read before Finish closes the purchase, so the log below does
    // not depend on what Finish leaves in it. One step is one level.
    const int levels = m_purchase.GetStepCount();
    const BigInteger stones = m_purchase.GetTotal();
    Equip::Save(true);
    m_purchase.Finish(Format("{0} 강화", NetworkMgr::GetEquipNameKo(id)), ReportCode(id));
    LogLvup(id, levels, stones);
}

void EquipReinforcePanel::ClickMount()
{
    const int id = m_EquipCard->ID;
    if (!Equip::IsOpen(id))
        return;
    const eEquipType type = Equip::GetEquipType(id);
    // Must be read before SetMountID, or OnMount would be given the new id twice and its listener
    // could not update the item that was replaced.
    const int previous = Equip::GetMountID(type);
    Equip::SetMountID(type, id);
    Equip::Save(true);
    Refresh(id);
    OnMount(previous, id);
    Util::PlayLimitSFX("SFX_UI_equip");

    // Accessories do not concern the fighter, and the panel can be open while no fighter exists.
    if (IsWeapon(type) && PlayerObj::Instance)
        PlayerObj::Instance->WeaponMounted(id);
    Mission::AddProgress(IsWeapon(type) ? eMissionType::weapon_mounted : eMissionType::accessories_mounted, 1);
    Mission::Save(true);
}

} // namespace Kel
