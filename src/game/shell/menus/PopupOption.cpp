/*
 * Shows the stored settings in its controls and writes changes straight back to the user's data,
 * the sound manager or the server. Sliders and the damage tab only change memory until ClickBack
 * saves. Language and cloud saving change a value first, then start a request, and keep the old
 * value so that a failure can put it back. Replies arrive later, so their callbacks work through
 * singletons, static calls and copied values and do not rely on this popup still being open.
 */
#include "game/shell/menus/PopupOption.h"

#include "game/battle/hud/GameTouchMgr.h"
#include "game/core/Global.h"
#include "game/core/Localize.h"
#include "game/core/NativeUtil.h"
#include "game/core/Settings.h"
#include "game/core/SndMgr.h"
#include "game/data/User.h"
#include "game/missions/Mission.h"
#include "game/missions/attendance/PopupAttendance.h"
#include "game/missions/rewards/PopupReward.h"
#include "game/online/NetworkMgr.h"
#include "game/online/account/PopupAccount.h"
#include "game/online/account/PopupWithdrawAccount.h"
#include "game/online/cloud/Cloud.h"
#include "game/online/notices/PopupNotice.h"
#include "game/online/telemetry/GameReportMgr.h"
#include "game/ui/popups/PopupIndicator.h"
#include "game/ui/popups/PopupOK.h"
#include "game/ui/popups/PopupYesNo.h"
#include "game/ui/popups/Toast.h"
#include "game/ui/screen/FontMgr.h"
#include "game/ui/widgets/ShowOnly.h"

namespace Kel {

KEL_COMPONENT(PopupOption)

namespace {

constexpr int TEXT_ACCOUNT = 1200013;
constexpr int TEXT_ERROR = 1200031;
constexpr int TEXT_ENTER_COUPON = 1200061;
constexpr int TEXT_LOG_OUT = 1200064;
constexpr int TEXT_SAVED = 1200101;

// A plain function that needs no popup object, so it can be passed directly as a failure callback,
// as ClickCoupon does.
void HideIndicator()
{
    PopupIndicator::Instance().Hide();
}

// Both outcomes of an upload end here. A path that left it out would keep the send queue paused.
void EndUpload()
{
    NetworkMgr::Instance().ResumeSendQueue();
    HideIndicator();
}

} // namespace

void PopupOption::OnLoad(const Element& _element)
{
    Popup::OnLoad(_element);
    // Two buttons share this name: the first steps to the previous language, the other to the
    // next.
    OnClickEach("Language", {this, [this](int _idx) { ClickLanguage(_idx == 0 ? -1 : 1); }});
    OnClick("Redeem", &PopupOption::ClickCoupon);
    OnClick("Save", &PopupOption::ClickDataSave);
    OnClick("PowerSave", &PopupOption::ClickPowerSave);
    OnClick("Link", &PopupOption::ClickGuestToFederation);
    OnClick("Logout", &PopupOption::ClickLogout);
    OnClick("Withdraw", {this, [] { Popup::Make<PopupWithdrawAccount>().Show(); }});
    OnClick("Attendance", {this, [] { Popup::Make<PopupAttendance>().Show(Action()); }});
    OnClick("Notices", {this, [] { PopupNotice::CheckShow(false, nullptr); }});
    OnClick("Terms", {this, [] { NativeUtil::OpenURL(Settings::Get().termsUrl); }});
    OnClick("Privacy", {this, [] { NativeUtil::OpenURL(Settings::Get().privacyUrl); }});
}

void PopupOption::Show()
{
    Popup::Show(true, nullptr);
    // The stored values are put in without notifying, and before the listeners are added, so that
    // opening the popup does not count as a change by the player.
    m_SliderBgm->SetValueWithoutNotify(User::Instance().bgm_volume);
    m_SliderFx->SetValueWithoutNotify(User::Instance().fx_volume);
    m_SliderBgm->Changed.Add({this, &PopupOption::SetBgmVolume});
    m_SliderFx->Changed.Add({this, &PopupOption::SetFxVolume});
    m_UIButtonTabDmg->SetWithoutNotify(User::Instance().is_dmg_display);
    m_UIButtonTabDmg->SetOnClick([](int _idx) { User::Instance().is_dmg_display = _idx > 0; });
    m_UIButtonTabPushNotification->SetWithoutNotify(Global::IsPushNotification());
    m_UIButtonTabPushNotification->SetOnClick({this, &PopupOption::ClickPush});

    RefreshAccount();
    // The account line is built from a localized text, so it has to be built again when the
    // language changes.
    Localize::Changed().Add({this, &PopupOption::RefreshAccount});
    m_TextVersion->Set(Format("Android ver {0}", Settings::VERSION));
}

void PopupOption::ClickBack()
{
    // The handlers for volume and damage numbers do not save, so this call is what keeps their
    // changes. It comes before the base class closes the popup.
    User::Save(true);
    Popup::ClickBack();
}

void PopupOption::RefreshAccount()
{
    m_TextAccount->Set(Localize::Get(TEXT_ACCOUNT, User::Instance().nickname));
    // Index 0 is the button for a guest, and index 1 serves all other login types.
    ShowOnly(m_buttonAccounts, NetworkMgr::GetLoginType() == eLoginType::Guest ? 0 : 1);
}

void PopupOption::SetBgmVolume(float _a)
{
    SndMgr& sound = SndMgr::Instance();
    User::Instance().bgm_volume = _a;
    sound.SetBgmVolume(_a);
    // Raising the volume from zero brings the music back: a current track that is set but not
    // playing is started again. While it plays, only the volume changes, and the track does not
    // restart with each move of the slider.
    if (_a > 0 && sound.CurrBgm && !sound.IsPlayingBgm(sound.CurrBgmName()))
        sound.PlayBgm(sound.CurrBgm, true);
}

void PopupOption::SetFxVolume(float _a)
{
    User::Instance().fx_volume = _a;
    SndMgr::Instance().SetEffVolume(_a);
}

void PopupOption::ClickPush(int _idx)
{
    // The tab shows what is stored, so it moves only once the server has agreed.
    m_UIButtonTabPushNotification->SetWithoutNotify(Global::IsPushNotification());
    // The reply may come after the popup is gone. The callback therefore holds a Ref to the tab
    // and tests it, while the setting itself is stored in either case.
    const Action onSuccess = [tab = Ref(m_UIButtonTabPushNotification.Get()), _idx] {
        Global::SetPushNotification(_idx > 0);
        if (tab)
            tab->SetWithoutNotify(_idx);
    };
    PopupIndicator::Instance().Show();
    if (_idx > 0)
        NetworkMgr::Instance().PutDeviceToken(false, onSuccess);
    else
        NetworkMgr::Instance().DeleteDeviceToken(false, onSuccess);
}

void PopupOption::ClickLanguage(int _dir)
{
    constexpr int COUNT = Localize::ARR_LANGUAGE.size();
    const eLanguage before = User::systemLanguage();
    // COUNT is added before the remainder because a step back from index 0 would otherwise be
    // negative: with five languages, (0 - 1 + 5) % 5 gives 4, the last one. The language is set
    // before the request starts, while fonts and texts wait for success.
    User::SetSystemLanguage(Localize::ARR_LANGUAGE[(Localize::GetLanguageIdx(before) + _dir + COUNT) % COUNT]);

    PopupIndicator::Instance().Show();
    const auto apply = [] {
        HideIndicator();
        FontMgr::Refresh(User::systemLanguage());
        Localize::Refresh(User::systemLanguage());
    };
    // The texts have not been switched yet at this point, so restoring the stored language is
    // enough.
    const auto undo = [before](bool) {
        HideIndicator();
        User::SetSystemLanguage(before);
    };
    NetworkMgr::Instance().UpdateMyCountryCode(apply, undo);
}

void PopupOption::ClickCoupon()
{
    // An empty code gets an error message and no request is sent.
    const std::string code = m_InputField->GetText();
    if (code.empty())
        return Popup::Make<PopupOK>().Show(Localize::Get(TEXT_ERROR), Localize::Get(TEXT_ENTER_COUPON));

    PopupIndicator::Instance().Show();
    // The code is captured by value because the reply comes after this function has returned.
    const auto grant = [code](const std::vector<ItemData>& _items) {
        HideIndicator();
        Popup::Make<PopupReward>().Show("쿠폰 사용", _items);
        GameReportMgr::VMoneyChangeInfos(_items, eFlowType::in, eMoneyChangeType::coupon, "Coupon");
        GameReportMgr::ItemChangeInfos(_items, eFlowType::in, eItemChangeType::coupon, "Coupon", code);
    };
    NetworkMgr::Instance().UseCoupon(code, grant, &HideIndicator);
}

void PopupOption::ClickDataSave()
{
    // The time stamp is set before the upload so that the uploaded data carries it, and the old
    // one is kept for a failure.
    const int64_t before = std::exchange(User::Instance().offline_ticks, NetworkMgr::UtcTime().Ticks);
    NetworkMgr::Instance().PauseSendQueue();
    PopupIndicator::Instance().Show();
    const auto confirm = [] {
        EndUpload();
        Toast::Instance().Show(Localize::Get(TEXT_SAVED));
    };
    // The old stamp is back in place before EndUpload lets the queue run again.
    const auto undo = [before] {
        User::Instance().offline_ticks = before;
        EndUpload();
    };
    Cloud::UploadGameData(confirm, undo);
}

// The use is counted and saved before the mode is switched on.
void PopupOption::ClickPowerSave()
{
    Mission::AddProgress(eMissionType::use_power_save_mode, 1);
    Mission::Save(true);
    GameTouchMgr::Instance().SetPowerSaveMode(true);
}

void PopupOption::ClickGuestToFederation()
{
    // Passing RefreshAccount lets the name and the account button follow a change of login.
    Popup::Make<PopupAccount>().Show({this, &PopupOption::RefreshAccount}, nullptr);
}

void PopupOption::ClickLogout()
{
    // Logging out is passed to the question as its action, so the click alone does not do it.
    Popup::Make<PopupYesNo>().Show(false, Localize::Get(TEXT_LOG_OUT), [] { NetworkMgr::Instance().Logout(); });
}

} // namespace Kel
