/*
 * Shows one ability with the price of its next step, and buys that step with gold. A click may add
 * several levels, as many as GetNextAddLv gives, and leaves the record with the held purchase;
 * ClickLvupFinish saves when the repeating ends. Reaching the maximum can open other abilities,
 * whose rows are then refreshed through the callback.
 */
#include "game/character/growth/ScrollItemCharacterReinforce.h"

#include "game/character/CharacterScreens.h"
#include "game/character/growth/PlayerAbility.h"
#include "game/core/Global.h"
#include "game/core/Localize.h"
#include "game/core/Util.h"
#include "game/data/Stat.h"
#include "game/missions/Mission.h"
#include "game/ui/buttons/UIButtonRepeat.h"
#include "game/ui/widgets/ShowOnly.h"

namespace Kel {

KEL_COMPONENT(ScrollItemCharacterReinforce)

namespace {

constexpr int TEXT_NEEDS_MAX_OF = 1010;

// Sets the "reached" mission to the level itself and adds only the new levels to the "bought" one.
// Going from level 95 to 105 sets the first to 105 and adds 10 to the second. A stat outside the
// table moves neither.
void ReportMissions(eStatType _statType, int64_t _lv, int64_t _addLv)
{
    struct Missions {
        eStatType statType;
        eMissionType reached;
        eMissionType bought;
    };
    constexpr Missions MISSIONS[] = {
        {eStatType::atk, eMissionType::atk_lv_reached, eMissionType::atk_lvup},
        {eStatType::hp, eMissionType::hp_lv_reached, eMissionType::hp_lvup},
        {eStatType::hp_recovery, eMissionType::hp_recovery_lv_reached, eMissionType::hp_recovery_lvup},
        {eStatType::critical, eMissionType::critical_lv_reached, eMissionType::critical_lvup},
        {eStatType::critical_chance, eMissionType::none, eMissionType::critical_chance_lvup},
    };
    for (const Missions& missions : MISSIONS) {
        if (missions.statType != _statType)
            continue;
        // Critical chance has no mission for reaching a level, only one for buying levels.
        if (missions.reached != eMissionType::none)
            Mission::SetProgress(missions.reached, _lv);
        Mission::AddProgress(missions.bought, _addLv);
    }
}

} // namespace

void ScrollItemCharacterReinforce::OnLoad(const Element&)
{
    OnClick("Lvup", &ScrollItemCharacterReinforce::ClickLvup);
    RectTransformButtonLvup->As<UIButtonRepeat>().OnRepeatFinishCallback.Add(
        {this, &ScrollItemCharacterReinforce::ClickLvupFinish});
}

void ScrollItemCharacterReinforce::Set(int _id, Callback<void(int)> _onRefresh)
{
    ID = _id;
    m_onRefresh = std::move(_onRefresh);
    m_ImageIcon->SetSprite(Format("icons/{0}", PlayerAbility::GetBook(ID).statType));
    Refresh();
    m_AnimParticle->Stop();
}

void ScrollItemCharacterReinforce::Refresh()
{
    const PlayerAbility::Book& book = PlayerAbility::GetBook(ID);
    m_TextName->Set(
        Format("{0} {1}", PlayerAbility::GetName(ID), InColor(Global::GetStrLv(PlayerAbility::GetLv(ID)), "amount")));
    m_TextMaxLv->Set(Format("Max{0}", book.max_lv));

    const bool isLocked = PlayerAbility::IsLocked(ID);
    ShowOnly(m_groupStatus, isLocked ? 0 : 1);
    if (isLocked)
        m_TextUnlockCondition->Set(Localize::Get(TEXT_NEEDS_MAX_OF, PlayerAbility::GetName(book.open_limit_id)));
    RefreshPurchase();
}

void ScrollItemCharacterReinforce::RefreshPurchase()
{
    // Gives the value _addLv levels from now, so 0 stands for the present one.
    const auto valueAfter = [&](int64_t _addLv) {
        return Stat::ToString(PlayerAbility::GetBook(ID).statType,
                              PlayerAbility::GetValue(ID, PlayerAbility::GetLv(ID) + _addLv));
    };
    // At the maximum there is no further step to preview or to price, so both are left out.
    if (PlayerAbility::IsMaxLv(ID)) {
        m_TextValue->Set(valueAfter(0));
        m_ButtonGoods->SetStatus(ButtonGoods::eStatus::max);
        return;
    }

    const int64_t addLv = PlayerAbility::GetNextAddLv(ID);
    m_TextValue->Set(Format("{0} -> {1}", valueAfter(0), InColor(valueAfter(addLv), "gain")));
    // ClickLvup turns the button off when the gold cannot be spent, so a refresh has to turn it on
    // again.
    m_ButtonGoods->SetStatus(ButtonGoods::eStatus::on);
    m_ButtonGoods->Set(eItemType::gold, PlayerAbility::GetLvupGold(ID, addLv));
}

void ScrollItemCharacterReinforce::ClickLvup()
{
    if (PlayerAbility::IsMaxLv(ID)) {
        m_ButtonGoods->SetStatus(ButtonGoods::eStatus::max);
        ToastMaxLv();
        return;
    }
    // Read once before the level changes, because the price, the levels added and the mission
    // count must all use the same step.
    const int64_t addLv = PlayerAbility::GetNextAddLv(ID);
    if (!m_purchase.Spend(PlayerAbility::GetLvupGold(ID, addLv))) {
        m_ButtonGoods->SetStatus(ButtonGoods::eStatus::off);
        return;
    }

    PlayerAbility::AddLv(ID, addLv);
    m_purchase.Keep(PlayerAbility::GetSaveBook());
    // Follows AddLv, so that GetLv already gives the new level.
    ReportMissions(PlayerAbility::GetBook(ID).statType, PlayerAbility::GetLv(ID), addLv);
    Refresh();
    Util::PlayLimitSFX(SFX_LEVEL_UP);
    Util::PlayLimitAnimParticle(*m_AnimParticle);

    // A row that was already at the maximum has returned above, so the loop below runs only for
    // the purchase that reaches it. It passes on the id of each ability that waits for this one.
    if (!PlayerAbility::IsMaxLv(ID))
        return;
    for (const PlayerAbility::Book& other : PlayerAbility::GetBooks())
        if (other.open_limit_id == ID)
            m_onRefresh(other.id);
}

void ScrollItemCharacterReinforce::ClickLvupFinish()
{
    // A press whose first purchase failed has nothing to save or to finish.
    if (!m_purchase.HasSpent())
        return;
    PlayerAbility::Save(true);
    m_purchase.Finish(Format("{0} 강화", PlayerAbility::GetBook(ID).name_ko), Format("PlayerAbility_{0}", ID));
}

} // namespace Kel
