#include "game/shell/Title.h"

#include "engine/core/Random.h"
#include "engine/ui/Image.h"
#include "game/battle/hud/GameTouchMgr.h"
#include "game/core/Global.h"
#include "game/core/Localize.h"
#include "game/core/Settings.h"
#include "game/core/SndMgr.h"
#include "game/core/Util.h"
#include "game/data/User.h"
#include "game/missions/Mission.h"
#include "game/online/NetworkMgr.h"
#include "game/online/OnlineTexts.h"
#include "game/online/account/PopupNickName.h"
#include "game/online/account/PopupWithdrawAccountCancel.h"
#include "game/online/cloud/Cloud.h"
#include "game/shell/Loading.h"
#include "game/ui/popups/PopupIndicator.h"
#include "game/ui/popups/Toast.h"
#include "game/ui/screen/FontMgr.h"

namespace Kel {

KEL_COMPONENT(Title)

namespace {

constexpr int TEXT_WITHDRAWAL_CANCELLED = 1200151;
constexpr double MAX_CONNECT_SECONDS = 15;
constexpr float LOGIN_DELAY = 0.1f;

// Where each step of the download begins, in percent.
constexpr float AT_CHARTS = 1.65f;
constexpr float AT_GAME_DATA = 3.3f;
constexpr float AT_RANKINGS = 91.75f;
constexpr float AT_MAIL = 93.4f;
constexpr float AT_COUNTRY = 96.7f;
constexpr float AT_DEVICE_TOKEN = 98.35f;

NetworkMgr& Network()
{
    return NetworkMgr::Instance();
}

void ApplyVolumes()
{
    SndMgr::Instance().SetBgmVolume(User::Instance().bgm_volume);
    SndMgr::Instance().SetEffVolume(User::Instance().fx_volume);
}

} // namespace

void Title::OnLoad(const Element& _element)
{
    WND::OnLoad(_element);
    OnClick("Start", &Title::TabToStart);
    for (auto type = eLoginType::Guest; type != eLoginType::max; type = Offset(type, 1))
        OnClick(ToName(type), {this, [this, type] { ClickLogin(type); }});
}

void Title::OnCreate()
{
    Clock::SetTimeScale(1);
    Localize::ClearBook();
    FontMgr::Refresh(User::systemLanguage());
    Localize::Refresh(User::systemLanguage());
    ApplyVolumes();
    SndMgr::Instance().Stop();
    Util::PlayBGM("BGM_TITLE");
    GameTouchMgr::IsEnablePowerSave = false;
    m_TextVer->Set(Format("Android ver {0}", Settings::VERSION));
    ChoosePictures();
    Network().Init();
}

void Title::ChoosePictures()
{
    const int chosen = Random::Range(0, m_backdrops.size());
    for (int index = 0; index < m_backdrops.size(); ++index)
        m_backdrops[index]->SetActive(index == chosen);
    // The scenery is the largest picture of the first frame, and decoded beside the rest it holds that frame up less.
    for (const Image* image : m_backdrops[chosen]->GetComponentsInChildren<Image>())
        if (image->GetSprite())
            image->GetSprite().PrepareForFirstDrawing();
    const bool isKorean = User::systemLanguage() == eLanguage::Korean;
    m_brandKorean->SetActive(isKorean);
    m_brand->SetActive(!isKorean);
}

void Title::OnStart()
{
    StartSequence(ProcessConnect());
}

void Title::OnDestroy()
{
    if (!Scene::IsQuitting())
        SndMgr::Free();
}

Sequence Title::ProcessConnect()
{
    PopupIndicator::Instance().Show();
    const double deadline = Clock::RealTime() + MAX_CONNECT_SECONDS;
    const auto isSettled = [deadline] {
        return NetworkMgr::IsInitialized() || Network().IsInitFailed() || Clock::RealTime() >= deadline;
    };
    // A wait costs a frame even when there is nothing to wait for, and a returning player's connection is up by now.
    if (!isSettled())
        co_await Wait::Until(isSettled);
    if (!NetworkMgr::IsInitialized()) {
        Network().ErrorPopupCloseCallback = {this, &Title::Reconnect};
        Network().ShowErrorPopup(Localize::Get(TEXT_NETWORK_ERROR));
        co_return;
    }
    if (!Network().isServerTimeUpdate())
        co_await Wait::Until([] { return Network().isServerTimeUpdate(); });
    CheckVersion();
}

void Title::Reconnect()
{
    Network().Init();
    StartSequence(ProcessConnect());
}

void Title::CheckVersion()
{
    Network().ErrorPopupCloseCallback = {this, &Title::CheckVersion};
    Network().CheckApplicationVersion(Then(&Title::CheckLogin, LOGIN_DELAY));
}

void Title::CheckLogin()
{
    PopupIndicator::Instance().Hide();
    // Asked first, since a withdrawal that has run out makes the device forget its login type.
    const bool isWithdrawing = NetworkMgr::IsWithdrawAccount();
    const eLoginType type = NetworkMgr::GetLoginType();
    if (type == eLoginType::none)
        m_buttonLoginGroup->SetActive(true);
    else if (isWithdrawing)
        Popup::Make<PopupWithdrawAccountCancel>().Show({this, [this, type] { Login(type, true); }}, nullptr);
    else
        Login(type, true);
}

void Title::ClickLogin(eLoginType _type)
{
    Login(_type, false);
}

void Title::Login(eLoginType _type, bool _isStored)
{
    // Without a network, a player who chose nothing is not asked to choose now.
    if (!Global::CheckInternet(_isStored ? Action(this, [this, _type] { Login(_type, true); }) : nullptr))
        return;
    if (!_isStored)
        PopupIndicator::Instance().Show();

    const Callback<void(bool)> onLoggedIn{
        this, [this, stored = NetworkMgr::GetLoginType()](bool _isSuccess) { OnLoggedIn(stored, _isSuccess); }};
    Network().Login(_type, [_type, onLoggedIn](bool _isSignedIn) {
        if (!_isSignedIn)
            onLoggedIn(false);
        else if (_type == eLoginType::Guest)
            Network().GuestLogin(onLoggedIn);
        else
            Network().AuthorizeFederation(_type, NetworkMgr::GetToken(_type),
                                          NetworkMgr::LoginTypeToFederationType(_type), onLoggedIn);
    });
}

void Title::OnLoggedIn(eLoginType _storedType, bool _isSuccess)
{
    PopupIndicator::Instance().Hide();
    m_buttonLoginGroup->SetActive(!_isSuccess);
    if (!_isSuccess)
        return;

    // The sign-in itself is what cancels a withdrawal.
    if (NetworkMgr::GetWithdrawTicks() > 0) {
        NetworkMgr::DeleteWithdrawAccount();
        if (NetworkMgr::GetLoginType() == _storedType)
            Toast::Instance().Show(Localize::Get(TEXT_WITHDRAWAL_CANCELLED));
    }
    SendAhead(0);
}

Action Title::Then(Step _step, float _delay)
{
    return {this, [this, _step, _delay] {
                // The step is done: an error of some other request must not start a second chain from it.
                Network().ErrorPopupCloseCallback = nullptr;
                CancelInvoke();
                Invoke({this, _step}, _delay);
            }};
}

// A download step's request goes out as soon as the step before it is done, and its answer waits for the step's own
// turn: the chain then takes its waits, and not its waits and its answers one after the other.

const std::array<Title::Download, Title::DOWNLOADS> Title::CHAIN{{
    {&Title::GetUserInfo, 0, [](Title&, Action _onDone) { Network().GetUserInfo(_onDone); }},
    {&Title::GetChartList, AT_CHARTS, [](Title&, Action _onDone) { Network().GetChartList(_onDone); }},
    {&Title::GetGameData, AT_GAME_DATA,
     [](Title& _title, Action _onDone) {
         const auto onProgress = [&_title](float _share) {
             _title.ShowStepProgress(std::lerp(AT_GAME_DATA, AT_RANKINGS, _share));
         };
         Cloud::DownloadGameData({&_title, onProgress}, _onDone);
     }},
    {&Title::GetRankTableList, AT_RANKINGS,
     [](Title&, Action _onDone) { Network().GetRankTableList(_onDone, nullptr); }},
    {&Title::GetPostData, AT_MAIL, [](Title&, Action _onDone) { Network().GetPostList(_onDone, nullptr); }},
    {&Title::GetMyCountryCode, AT_COUNTRY,
     [](Title& _title, Action _onDone) {
         // The country is not worth stopping for: a failure that the common policy leaves alone goes on.
         Network().UpdateMyCountryCode(_onDone, {&_title, [_onDone](bool _isHandled) {
                                                     if (!_isHandled)
                                                         _onDone();
                                                 }});
     }},
}};

void Title::SendAhead(size_t _index)
{
    const Step step = CHAIN[_index].step;
    CancelInvoke();
    Invoke({this, step}, STEP_DELAY);
    Send(_index, false);
}

void Title::Send(size_t _index, bool _hasBegun)
{
    const Step step = CHAIN[_index].step;
    m_sent = {.step = step, .number = m_sent.number + 1, .hasBegun = _hasBegun};
    // A failure, whether before or after the step's turn, runs the step again from its beginning.
    Network().ErrorPopupCloseCallback = {this, [this, step] { Retry(step); }};
    CHAIN[_index].request(*this, {this, [this, _index, number = m_sent.number] { OnAnswered(_index, number); }});
}

void Title::Retry(Step _step)
{
    m_sent.step = nullptr;
    // Still waiting for its turn, the step sends its request afresh when it comes.
    if (!IsInvoking({this, _step}))
        (this->*_step)();
}

void Title::RunStep(size_t _index)
{
    const Download& download = CHAIN[_index];
    m_statusGroup->SetActive(true);
    const bool isSent = m_sent.step == download.step && !m_sent.hasBegun;
    SetStatusProgress(download.percent);
    if (!isSent) {
        Send(_index, true);
        return;
    }
    m_sent.hasBegun = true;
    const float aheadProgress = m_sent.progress;
    if (m_sent.isAnswered)
        Finish(_index);
    // What the request did during the wait shows a frame later, so that the step's own beginning is seen too.
    if (aheadProgress > download.percent)
        Invoke({this, [this, aheadProgress] { SetStatusProgress(std::max(aheadProgress, m_shownProgress)); }}, 0);
}

void Title::OnAnswered(size_t _index, uint64_t _number)
{
    // An answer to a request that was sent again since, or to a step that was left, changes nothing.
    if (_number != m_sent.number || m_sent.step != CHAIN[_index].step)
        return;
    m_sent.isAnswered = true;
    if (m_sent.hasBegun)
        Finish(_index);
}

void Title::Finish(size_t _index)
{
    m_sent.step = nullptr;
    if (_index + 1 < CHAIN.size())
        return SendAhead(_index + 1);
    // The step is done: an error of some other request must not start a second chain from it.
    Network().ErrorPopupCloseCallback = nullptr;
    CancelInvoke();
    Invoke({this, &Title::PutDeviceToken}, STEP_DELAY);
}

void Title::ShowStepProgress(float _percent)
{
    if (m_sent.hasBegun)
        SetStatusProgress(_percent);
    else
        m_sent.progress = _percent;
}

void Title::GetUserInfo()
{
    RunStep(0);
}

void Title::GetChartList()
{
    RunStep(1);
}

void Title::GetGameData()
{
    RunStep(2);
}

void Title::GetRankTableList()
{
    RunStep(3);
}

void Title::GetPostData()
{
    RunStep(4);
}

void Title::GetMyCountryCode()
{
    RunStep(5);
}

void Title::PutDeviceToken()
{
    SetStatusProgress(AT_DEVICE_TOKEN);
    if (Global::IsPushNotification())
        Network().PutDeviceToken(true);
    else
        Network().DeleteDeviceToken(true);
    ReadyToStart();
}

void Title::ReadyToStart()
{
    // The download may have brought another profile, and newer texts.
    FontMgr::Refresh(User::systemLanguage());
    Localize::Refresh(User::systemLanguage());
    ApplyVolumes();
    m_statusGroup->SetActive(false);
    m_TabToStart->SetActive(true);
}

void Title::SetStatusProgress(float _per)
{
    m_shownProgress = _per;
    m_Progress->SetFill(_per / 100);
    m_Progress->SetText(Format("{0:N2}%", _per));
}

void Title::TabToStart()
{
    if (CheckNickName())
        LoadNextSceneAsync();
}

bool Title::CheckNickName()
{
    User::Instance().nickname = NetworkMgr::GetUserNickname();
    if (!User::Instance().nickname.empty())
        return true;
    Popup::Make<PopupNickName>().Show({this, &Title::LoadNextSceneAsync}, nullptr);
    return false;
}

void Title::LoadNextSceneAsync()
{
    m_TabToStart->SetActive(false);
    Mission::IsLock = true;
    Loading::LoadSceneAsync(User::IsCompleteWeaponSelectIntroScene() ? "Game" : "Intro");
}

} // namespace Kel
