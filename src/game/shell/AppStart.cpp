#include "game/shell/AppStart.h"

#include "engine/device/DeviceStore.h"
#include "engine/scene/Scene.h"
#include "game/core/Global.h"
#include "game/core/MobileUtil.h"
#include "game/online/NetworkMgr.h"
#include "game/online/account/PopupTerms.h"
#include "game/online/account/Providers.h"
#include "game/online/ads/AdsManager.h"
#include "game/online/telemetry/AppsFlyerMgr.h"
#include "game/online/telemetry/FirebaseAnalyticsMgr.h"
#include "game/online/telemetry/GameReportMgr.h"
#include "game/shell/Loading.h"
#include "game/summon/store/Iap.h"
#include "game/ui/screen/CameraResolution.h"

namespace Kel {

KEL_COMPONENT(AppStart)

namespace {

constexpr std::string_view TERMS_KEY = "terms_of_service";
constexpr double MAX_ADS_WAIT_SECONDS = 5;

void Track(eEVENT_TYPE _event)
{
    AppsFlyerMgr::SendEventOneTime(_event, AppsFlyerMgr::GetEventParam({eEVENT_PARAM::market_type}));
}

} // namespace

void AppStart::OnCreate()
{
    CameraResolution::Init(OBJ::TARGET_FRAME_RATE);
    MobileUtil::Instance().ClearBackKeyEvent();
}

void AppStart::OnStart()
{
    StartSequence(ProcessLaunch());
}

Sequence AppStart::ProcessLaunch()
{
    AdsManager::Instance().Init();
    const double deadline = Clock::RealTime() + MAX_ADS_WAIT_SECONDS;
    const auto isSettled = [deadline] {
        return AdsManager::Instance().IsInitialized() || Clock::RealTime() >= deadline;
    };
    // A wait costs a frame even when there is nothing to wait for, and the window mostly has the keyboard and the ads
    // are often ready at once. One that opened behind others waits until the player comes to it.
    if (!Scene::HasFocus())
        co_await Wait::Until([] { return Scene::HasFocus(); });
    if (!isSettled())
        co_await Wait::Until(isSettled);
    GoLogo();
}

void AppStart::GoLogo()
{
    if (!Global::CheckInternet({this, &AppStart::GoLogo}))
        return;
    AppsFlyerMgr::Init();
    FirebaseAnalyticsMgr::Instance().Init();
    // The attribution counts installations; the log collector counts launches.
    if (!AppsFlyerMgr::IsEventSended(eEVENT_TYPE::install))
        Track(eEVENT_TYPE::install);
    if (!std::exchange(m_isLaunchReported, true))
        GameReportMgr::InstallInfos();

    if (!DeviceStore::HasKey(TERMS_KEY)) {
        Popup::Make<PopupTerms>().Show({this, &AppStart::AcceptTerms});
        return;
    }
    FacebookMgr::Instance().Init();
    Iap::InitIap(true, false, nullptr);
    NetworkMgr::Instance().Init();
    Loading::LoadScene("Logo");
}

void AppStart::AcceptTerms()
{
    DeviceStore::SetInt(TERMS_KEY, 1);
    DeviceStore::Flush();
    Track(eEVENT_TYPE::tou_check);
    GoLogo();
}

} // namespace Kel
