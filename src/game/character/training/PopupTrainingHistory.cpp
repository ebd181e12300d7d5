/*
 * Shows one weapon's records and uploads its best score to that weapon's ranking. A change of tab
 * or a finished upload leads to Refresh, which reads everything again from PlayerTraining.
 * ClickRegist checks the daily count and the scores before Upload, and only a successful upload is
 * counted, saved and credited to the mission.
 */
#include "game/character/training/PopupTrainingHistory.h"

#include "game/character/CharacterScreens.h"
#include "game/character/training/PlayerTraining.h"
#include "game/core/Localize.h"
#include "game/core/Util.h"
#include "game/data/User.h"
#include "game/missions/Mission.h"
#include "game/missions/guide/Guide.h"
#include "game/online/Busy.h"
#include "game/online/ranking/Ranking.h"
#include "game/online/telemetry/AppsFlyerMgr.h"

namespace Kel {

KEL_COMPONENT(PopupTrainingHistory)

namespace {

constexpr int TEXT_NONE_LEFT_TODAY = 1073;
constexpr int TEXT_ALREADY_REGISTERED = 1200050;
constexpr int TEXT_REGISTERED = 1200108;
constexpr int GUIDE_ORDER_REGISTER = 48;

void CountRegistration(eEquipType _weaponType)
{
    PlayerTraining::DailyRegistry(_weaponType);
    PlayerTraining::Save(true);
    Mission::AddProgress(eMissionType::training_ranking_registry, 1);
    Mission::Save(true);
    if (Guide::IsCleared(1, GUIDE_ORDER_REGISTER))
        AppsFlyerMgr::SendEventOneTime(eEVENT_TYPE::onboarding_17, AppsFlyerMgr::GetPlayerParam({eEVENT_PARAM::gold}));
}

void Upload(eEquipType _weaponType, Action _onRegistered)
{
    // Captures by value, because the callback may run after Upload has returned and its parameters
    // are gone.
    const auto onSuccess = [=] {
        // The count comes before the refresh, so that the popup shows the new registered score and
        // the lower number left.
        CountRegistration(_weaponType);
        _onRegistered();
        ToastText(TEXT_REGISTERED);
        Util::PlaySFX(SFX_PURCHASE);
    };
    const PlayerTraining::Record best = PlayerTraining::GetBestRecord(_weaponType);
    Busy::Begin();
    // The ranking types must follow the order of the weapon types: weapon type 3 lands two places
    // after training_scythe. The record's own playerinfo is sent, as it was when the score was
    // made.
    Ranking::UploadData(false, Offset(eRankingType::training_scythe, ToInt(_weaponType) - 1), best.score,
                        best.playerinfo, Busy::Then(onSuccess), &Busy::End);
}

} // namespace

void PopupTrainingHistory::OnLoad(const Element& _element)
{
    Popup::OnLoad(_element);
    OnClick("Register", &PopupTrainingHistory::ClickRegist);
}

void PopupTrainingHistory::Show()
{
    Popup::Show(true, nullptr);
    // Tabs count from 0 and weapon types from 1, hence the step down by one.
    m_EquipSelectTab->Set(ToInt(User::GetWeaponType(true)) - 1, {this, [this](int) { Refresh(); }});
}

void PopupTrainingHistory::Refresh()
{
    const eEquipType weaponType = GetWeaponType();
    const BigInteger best = PlayerTraining::GetBestRecord(weaponType).score;
    m_ScrollItemTrainingHistoryBest->Set(weaponType, best);
    m_ScrollItemTrainingHistoryRanking->Set(weaponType, PlayerTraining::GetRegistRecord(weaponType).score);
    m_UIVScroll->Set<ScrollItemTrainingHistory>(
        PlayerTraining::MAX_RECORD_CNT, [weaponType](ScrollItemTrainingHistory& _row) {
            _row.Set(weaponType, PlayerTraining::GetRecord(weaponType, _row.IDX + 1).score);
        });

    int maxCnt = 0;
    const int left = PlayerTraining::GetRemainDailyRegistryCount(maxCnt);
    // The first number is what is left today, not what was used: after one registration of three
    // it reads 2/3.
    m_TextUsed->Set(Format("{0}/{1}", left, maxCnt));
    m_RegistryLock->SetActive(left <= 0 || best <= 0);
}

void PopupTrainingHistory::ClickRegist()
{
    int maxCnt = 0;
    // The lock lets taps through, so the limit has to be tested again here.
    if (PlayerTraining::GetRemainDailyRegistryCount(maxCnt) <= 0) {
        ToastText(TEXT_NONE_LEFT_TODAY);
        return;
    }
    const BigInteger best = PlayerTraining::GetBestRecord(GetWeaponType()).score;
    // Without a score there is nothing to upload, and the tap passes without a message.
    if (best <= 0)
        return;
    // An equal score counts as registered too, which spares one of the day's registrations.
    if (PlayerTraining::GetRegistRecord(GetWeaponType()).score >= best)
        ToastText(TEXT_ALREADY_REGISTERED);
    else
        Upload(GetWeaponType(), {this, &PopupTrainingHistory::Refresh});
}

} // namespace Kel
