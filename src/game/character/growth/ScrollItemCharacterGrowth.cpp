/*
 * Runs one row of the growth list, showing a stat and spending stat points on it. Each ClickLvup
 * buys a single level and hands the changed record to the held purchase, while ClickLvupFinish
 * saves once when the repeating ends. Set must come first, because the other methods look
 * everything up by ID.
 */
#include "game/character/growth/ScrollItemCharacterGrowth.h"

#include "game/character/CharacterScreens.h"
#include "game/character/growth/PlayerGrowth.h"
#include "game/core/Global.h"
#include "game/core/Localize.h"
#include "game/core/Util.h"
#include "game/data/Item.h"
#include "game/data/Stat.h"
#include "game/missions/Mission.h"

namespace Kel {

KEL_COMPONENT(ScrollItemCharacterGrowth)

namespace {

// A stat without an entry here still counts towards use_stat_point, which moves on every level
// bought.
constexpr std::pair<eStatType, eMissionType> MISSIONS[] = {
    {eStatType::atk, eMissionType::growth_STR_lvup},
    {eStatType::hp, eMissionType::growth_HP_lvup},
    {eStatType::hp_recovery, eMissionType::growth_VIT_lvup},
    {eStatType::accuracy, eMissionType::growth_ACC_lvup},
};

} // namespace

void ScrollItemCharacterGrowth::OnLoad(const Element&)
{
    OnClick("Lvup", &ScrollItemCharacterGrowth::ClickLvup);
    m_UIButtonRepeatLvup->OnRepeatFinishCallback.Add({this, &ScrollItemCharacterGrowth::ClickLvupFinish});
}

void ScrollItemCharacterGrowth::Set(int _id)
{
    ID = _id;
    m_ImageIcon->SetSprite(Format("icons/{0}", PlayerGrowth::GetBook(ID).statType));
    Refresh();
    // Keeps a row that is given another stat from playing on the particles of its last level-up.
    m_AnimParticle->Stop();
}

void ScrollItemCharacterGrowth::Refresh()
{
    const PlayerGrowth::Book& book = PlayerGrowth::GetBook(ID);
    const int64_t lv = PlayerGrowth::GetLv(ID);
    m_TextName->Set(
        Format("{0}  <size=20>{1}</size>", PlayerGrowth::GetName(ID), InColor(Global::GetStrLv(lv), "amount")));
    m_TextMaxLv->Set(Format("Max {0}", Global::GetStrLv(book.max_lv)));

    const auto valueAt = [&](int64_t _lv) { return Stat::ToString(book.statType, PlayerGrowth::GetValue(ID, _lv)); };
    const std::string desc = InColor(Localize::Get(book.desc_id), "muted");
    const bool isMax = PlayerGrowth::IsMaxLv(ID);
    m_TextValue->Set(isMax ? Format("{0}   {1}", desc, valueAt(lv))
                           : Format("{0}   {1} -> {2}", desc, valueAt(lv), InColor(valueAt(lv + 1), "gain")));

    m_ButtonMax->SetActive(isMax);
    // The maximum takes precedence, so the two covers never show together, even with no points
    // left.
    m_ButtonLock->SetActive(!isMax && Item::Get(eItemType::stat_point) < 1);
}

void ScrollItemCharacterGrowth::ClickLvup()
{
    const bool isMax = PlayerGrowth::IsMaxLv(ID);
    if (isMax)
        ToastMaxLv();
    // At the maximum the left side already decides, so Spend is not reached and no point is taken.
    // The button then stays disabled until ClickLvupFinish.
    if (isMax || !m_purchase.Spend(1)) {
        m_UIButtonRepeatLvup->SetEnable(false);
        return;
    }

    PlayerGrowth::AddLv(ID, 1);
    m_purchase.Keep(PlayerGrowth::GetSaveBook());
    Mission::AddProgress(eMissionType::use_stat_point, 1);
    for (const auto& [statType, mission] : MISSIONS)
        if (statType == PlayerGrowth::GetBook(ID).statType)
            Mission::AddProgress(mission, 1);

    Refresh();
    Util::PlayLimitSFX(SFX_LEVEL_UP);
    Util::PlayLimitAnimParticle(*m_AnimParticle);
}

void ScrollItemCharacterGrowth::ClickLvupFinish()
{
    // Comes before the early return, so that a press that bought nothing still gets its button
    // back.
    m_UIButtonRepeatLvup->SetEnable(true);
    if (!m_purchase.HasSpent())
        return;
    PlayerGrowth::Save(true);
    m_purchase.Finish(Format("{0} 강화", PlayerGrowth::GetBook(ID).name_ko), Format("Demon_Power_{0}", ID));
}

} // namespace Kel
