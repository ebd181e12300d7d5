/*
 * Shows the level and points of one summon group and follows them through the group's two events.
 * OnEnable subscribes and OnDisable unsubscribes, and Set uses the same pair to move from one
 * group to another.
 */
#include "game/summon/levels/SummonLvGauge.h"

#include "game/character/classes/PopupPlayerClassGachaLvReward.h"
#include "game/core/Localize.h"
#include "game/summon/levels/PopupEquipGachaLvReward.h"

namespace Kel {

KEL_COMPONENT(SummonLvGauge)

namespace {

constexpr int TEXT_MAX = 6;
constexpr int TEXT_CLASS_SUMMON_LV = 1015;
constexpr int TEXT_SUMMON_LV = 6013;

} // namespace

void SummonLvGauge::OnLoad(const Element&)
{
    OnClick("Rewards", &SummonLvGauge::ClickTreasureBox);
}

void SummonLvGauge::Set(eSummonGroup _summonGroup)
{
    if (_summonGroup == eSummonGroup::none) {
        SetActive(false);
        return;
    }
    // Must run while m_eSummonGroup still names the old group, or the gauge would stay subscribed
    // to it.
    OnDisable();
    m_eSummonGroup = _summonGroup;
    OnEnable();
}

void SummonLvGauge::OnEnable()
{
    // Before Set has named a group there is nothing to follow.
    if (m_eSummonGroup == eSummonGroup::none)
        return;
    Summon::LvChanged(m_eSummonGroup).Add({this, &SummonLvGauge::RefreshGaugeLv});
    Summon::RewardStatusChanged(m_eSummonGroup).Add({this, &SummonLvGauge::RefreshReadyToReward});
    // Changes made while the gauge was disabled went unheard, so both parts are refreshed at once.
    RefreshGaugeLv();
    RefreshReadyToReward();
}

void SummonLvGauge::OnDisable()
{
    Summon::LvChanged(m_eSummonGroup).RemoveAll(this);
    Summon::RewardStatusChanged(m_eSummonGroup).RemoveAll(this);
}

void SummonLvGauge::RefreshGaugeLv()
{
    const int textId = m_eSummonGroup == eSummonGroup::player_class ? TEXT_CLASS_SUMMON_LV : TEXT_SUMMON_LV;
    SetTextLv(Localize::Get(textId, Summon::GetLv(m_eSummonGroup)));

    int need = 0;
    const int points = Summon::GetPoint(m_eSummonGroup, need);
    const bool isMax = Summon::IsMaxLv(m_eSummonGroup);
    // 30 points of 120 fill 0.25 and read "30 / 120". At the top level the fill is 1 and need is
    // not used as a divisor.
    m_UIGauge->SetFill(isMax ? 1 : static_cast<float>(points) / need);
    m_UIGauge->SetText(isMax ? Localize::Get(TEXT_MAX) : Format("{0} / {1}", points, need));
}

void SummonLvGauge::RefreshReadyToReward()
{
    m_readyObj->SetActive(Summon::IsReadyToReward(m_eSummonGroup));
}

void SummonLvGauge::ClickTreasureBox()
{
    if (m_eSummonGroup == eSummonGroup::player_class)
        Popup::Make<PopupPlayerClassGachaLvReward>().Show();
    else
        Popup::Make<PopupEquipGachaLvReward>().Show(m_eSummonGroup);
}

} // namespace Kel
