/*
 * Shows the stats of one class and handles levelling and mounting it, with the card's ID as the
 * record of which class that is. While the level button is held, ClickLvup pays for and adds one
 * level at a time; ClickLvupFinish then saves the classes and reports all the steps together.
 * Mounting is a single step and saves at once. After each change Refresh redraws the panel, and
 * OnChange lets the owner redraw too.
 */
#include "game/character/classes/PlayerClassDetailReinforcePanel.h"

#include "engine/records/Format.h"
#include "game/character/CharacterScreens.h"
#include "game/core/Util.h"
#include "game/data/Stat.h"
#include "game/missions/Mission.h"
#include "game/online/NetworkMgr.h"
#include "game/online/telemetry/GameReportMgr.h"

namespace Kel {

KEL_COMPONENT(PlayerClassDetailReinforcePanel)

void PlayerClassDetailReinforcePanel::OnLoad(const Element&)
{
    OnClick("Mount", &PlayerClassDetailReinforcePanel::ClickMount);
    OnClick("Lvup", &PlayerClassDetailReinforcePanel::ClickLvup);
    m_UIButtonRepeatLvup->OnRepeatFinishCallback.Add({this, &PlayerClassDetailReinforcePanel::ClickLvupFinish});
}

void PlayerClassDetailReinforcePanel::Refresh(int _id)
{
    m_TextName->Set(PlayerClass::GetFullName(_id));
    // The card is set before ShowStats runs, because ShowStats takes the class from its ID; in the
    // other order the test for the highest level would use the class shown before.
    m_PlayerClassCard->Set(_id, PlayerClass::GetLv(_id));
    m_TextAmount->Set(Format("{0} / {1}", PlayerClass::GetCount(_id), PlayerClass::MERGE_OFFSET_COUNT));
    ShowStats(PlayerClass::GetMountStatData(_id), m_StatDisplayerMounts);
    ShowStats(PlayerClass::GetOwnStatData(_id), m_StatDisplayerOwns);

    // Without the buttons the page would not say how to get them.
    m_buttonGroup->SetActive(PlayerClass::IsOpen(_id));
    m_notOwnedNote->SetActive(!PlayerClass::IsOpen(_id));
    m_ButtonLvMax->SetActive(PlayerClass::IsMaxLv(_id));
    m_buttonMount->SetActive(!PlayerClass::IsMounted(_id));
    m_mountedMarker->SetActive(PlayerClass::IsMounted(_id));
    m_GoodsCounterLvupPrice->Set(eItemType::growth_stone, PlayerClass::GetLvupGrowthStone(_id));
}

// Pairs stats with lines in order: with 2 stats and 3 lines the third line is hidden, and stats
// beyond the last line are not shown.
void PlayerClassDetailReinforcePanel::ShowStats(const PlayerClass::Stats& _stats,
                                                const Children<StatDisplayer>& _lines) const
{
    auto entry = _stats.begin();
    for (StatDisplayer* line : _lines) {
        line->SetActive(entry != _stats.end());
        if (entry == _stats.end())
            continue;

        const auto& [statType, stat] = *entry++;
        std::string value = Stat::ToString(statType, stat.GetValue());
        // The value at the next level is added only where there is a next level and the stat grows
        // with it.
        if (!PlayerClass::IsMaxLv(m_PlayerClassCard->ID) && stat.lvup_val > 0)
            value = Format("{0} <color=#56F64AFF>▶ {1}</color>", value,
                           Stat::ToString(statType, stat.GetValue(stat.lv + 1)));
        line->Set(Stat::GetName(statType), value);
    }
}

void PlayerClassDetailReinforcePanel::ClickLvup()
{
    const int id = m_PlayerClassCard->ID;
    const bool isMax = PlayerClass::IsMaxLv(id);
    if (isMax)
        ToastMaxLv();
    // At the highest level the test stops before Spend, so no stones are taken. The button then
    // stays disabled until ClickLvupFinish enables it again.
    if (isMax || !m_purchase.Spend(PlayerClass::GetLvupGrowthStone(id))) {
        m_UIButtonRepeatLvup->SetEnable(false);
        return;
    }

    PlayerClass::AddLv(id, 1);
    m_purchase.Keep(PlayerClass::GetSaveBook());
    Mission::AddProgress(eMissionType::equip_lvup, 1);
    Refresh(id);
    OnChange();
    Util::PlayLimitSFX(SFX_LEVEL_UP);
    Util::PlayLimitAnimParticle(*m_AnimParticleUpgrade);
}

void PlayerClassDetailReinforcePanel::ClickLvupFinish()
{
    m_UIButtonRepeatLvup->SetEnable(true);
    // A hold whose first step already failed has nothing to save or report.
    if (!m_purchase.HasSpent())
        return;

    const int id = m_PlayerClassCard->ID;
    const int lv = PlayerClass::GetLv(id);
    const std::string code = Format("Infamy_{0}", id);
    // Each paid step raised the level by one, so 3 steps that end at level 10 are reported as a
    // rise from 7 to 10. Steps and total are copied before Finish closes the purchase.
    const int steps = m_purchase.GetStepCount();
    const BigInteger total = m_purchase.GetTotal();
    PlayerClass::Save(true);
    // The stones spent are reported before the levels that they bought.
    m_purchase.Finish(Format("{0} 강화", NetworkMgr::GetPlayerClassNameKo(id)), code);
    GameReportMgr::ResourceChangeInfos(eObjectType::item, code, std::to_string(id), code, eChangeActType::level,
                                       lv - steps, lv, eResultType::none, eItemType::growth_stone, total);
}

void PlayerClassDetailReinforcePanel::ClickMount()
{
    if (!PlayerClass::IsOpen(m_PlayerClassCard->ID))
        return;
    PlayerClass::SetMountID(m_PlayerClassCard->ID);
    PlayerClass::Save(true);
    Refresh(m_PlayerClassCard->ID);
    OnChange();
    Util::PlayLimitSFX(SFX_EQUIP);
}

} // namespace Kel
