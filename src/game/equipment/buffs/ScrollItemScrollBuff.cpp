/*
 * Shows one scroll and lets the player use or level it. GetOffer decides which single button
 * applies and RefreshButtons displays it. A use runs through the local Apply, whose call to
 * ScrollBuff raises Changed and so refreshes the row; a level-up raises no event, which is why
 * ClickLvup refreshes the row itself.
 */
#include "game/equipment/buffs/ScrollItemScrollBuff.h"

#include "game/character/appearance/PhotoFrame.h"
#include "game/core/Global.h"
#include "game/core/Localize.h"
#include "game/core/Util.h"
#include "game/data/Stat.h"
#include "game/data/User.h"
#include "game/equipment/buffs/ScrollBuff.h"
#include "game/missions/Mission.h"
#include "game/missions/eMissionType.h"
#include "game/online/NetworkMgr.h"
#include "game/summon/store/Shop.h"

namespace Kel {

KEL_COMPONENT(ScrollItemScrollBuff)

namespace {

constexpr int TEXT_MAX = 6;
constexpr int TEXT_DAILY_USES = 64;

/// Apart from the row, so that a video is honoured even if the popup is gone by its end.
void Apply(int _id, bool _isFree)
{
    ScrollBuff::Apply(_id, _isFree);
    ScrollBuff::Save(true);
    PhotoFrame::AddOpenCondition(ePhotoFrameOpenType::scroll_buff_used);
    PhotoFrame::Save(true);
}

/// Only those who bought the game free of videos may stack uses.
bool CanUse(int _id)
{
    return ScrollBuff::GetRemainDailyCnt(_id) > 0 && (Shop::IsBuyRemoveAds() || !ScrollBuff::IsRunning(_id));
}

} // namespace

void ScrollItemScrollBuff::OnLoad(const Element&)
{
    OnClick("Free", &ScrollItemScrollBuff::ClickFree);
    OnClick("Use", &ScrollItemScrollBuff::ClickShowAds);
    OnClick("Lvup", &ScrollItemScrollBuff::ClickLvup);
}

void ScrollItemScrollBuff::Set(int _id)
{
    ID = _id;
    m_TextDuration->Set(Global::SecToStr(ScrollBuff::GetDuration(_id)));
    Refresh();
    ScrollBuff::Changed().Add({this, &ScrollItemScrollBuff::Refresh});
}

void ScrollItemScrollBuff::Refresh()
{
    RefreshLevel();
    m_TextDailyCnt->Set(
        Localize::Get(TEXT_DAILY_USES, ScrollBuff::GetRemainDailyCnt(ID), ScrollBuff::GetMaxDailyCnt(ID)));
    RefreshButtons();
}

void ScrollItemScrollBuff::RefreshLevel()
{
    m_TextLv->Set(Global::GetStrLv(ScrollBuff::GetLv(ID)));
    m_TextValue->Set(Format("{0}%", Stat::ToString(ScrollBuff::GetValue(ID), Stat::BASE_MULTIPLY_UNIT)));

    const bool isMax = ScrollBuff::IsMaxLv(ID);
    const int uses = ScrollBuff::GetExp(ID);
    const int need = ScrollBuff::GetLvupNeedExp(ID);
    // The cast avoids integer division: 3 of 10 uses fill 0.3 of the gauge instead of 0.
    m_UIGauge->SetFill(isMax ? 1 : static_cast<float>(uses) / need);
    m_UIGauge->SetText(isMax ? Localize::Get(TEXT_MAX) : Format("{0}/{1}", uses, need));
}

ScrollItemScrollBuff::eOffer ScrollItemScrollBuff::GetOffer() const
{
    // A due level-up comes before everything else, so the scroll cannot be used from this row
    // again until it has been levelled, even with uses left today.
    if (ScrollBuff::IsEnableLvup(ID))
        return eOffer::lvup;
    if (!CanUse(ID))
        return eOffer::wait;
    // The free offer is for players without the purchase and lasts until the first free use, which
    // raises the count from 0 to 1.
    return Shop::IsBuyRemoveAds() || ScrollBuff::GetFreeUsedCount(ID) > 0 ? eOffer::use : eOffer::free;
}

void ScrollItemScrollBuff::RefreshButtons()
{
    const eOffer offer = GetOffer();
    m_waiting->SetActive(offer == eOffer::wait);
    m_buttonUse->SetActive(offer == eOffer::use);
    m_buttonLvup->SetActive(offer == eOffer::lvup);
    m_buttonFree->SetActive(offer == eOffer::free);
    m_videoMark->SetActive(!Shop::IsBuyRemoveAds());
    if (offer != eOffer::wait)
        return;
    // There are two reasons to wait. With no uses left the time runs to the next day; otherwise
    // the scroll is still running and its own remaining time is shown.
    const bool isSpentForToday = ScrollBuff::GetRemainDailyCnt(ID) <= 0;
    m_TextWait->Set(Util::SecToStr(isSpentForToday ? NetworkMgr::GetRemainTimeTomorrow()
                                                   : std::lrint(ScrollBuff::GetRemainDuration(ID))));
}

void ScrollItemScrollBuff::ClickFree()
{
    // No video is started on this path, so the use is applied at once; the flag books it as free.
    Mission::AddProgress(eMissionType::show_ads, 1);
    Mission::AddProgress(eMissionType::scroll_buff_show_ads, 1);
    Mission::Save(true);
    Apply(ID, true);
}

void ScrollItemScrollBuff::ClickShowAds()
{
    // Checked again on the click, since the button only reflects the state at the last refresh.
    if (!CanUse(ID))
        return;
    ScrollBuff::Save(true);
    Mission::AddProgress(eMissionType::scroll_buff_show_ads, 1);
    Mission::Save(true);
    // The id is copied because reading it through this would fail once the row is destroyed. The
    // cast relies on eRewardAdsSkipType using the same numbers as the scroll ids.
    User::ShowRewardVideo(static_cast<eRewardAdsSkipType>(ID), [id = ID] { Apply(id, false); });
}

void ScrollItemScrollBuff::ClickLvup()
{
    // AddLv makes no check of its own, so this test guards the maximum level and the needed uses.
    if (!ScrollBuff::IsEnableLvup(ID))
        return;
    ScrollBuff::AddLv(ID);
    ScrollBuff::Save(true);
    Refresh();
}

} // namespace Kel
