/*
 * Loads and shows rewarded videos through a replaceable ad network. Init connects the network and
 * asks for the first video, and OnAdEvent turns the network's events into flags and further loads.
 * ShowRewardedAd starts a sequence that waits on those flags and calls the caller back, so the
 * events never call the caller directly.
 */
#include "game/online/ads/AdsManager.h"

#include "game/core/Settings.h"
#include "game/online/ads/PopupStandInVideo.h"

namespace Kel {

namespace {

/// Failed loads are tried again after 2, 4, 8 ... 64 seconds.
constexpr int MAX_RETRY_EXPONENT = 6;

/// Always has a video, and plays it in a popup of the game's own.
class StandInAdNetwork : public AdNetwork, public Object {
public:
    void Initialize(const std::string&, std::function<void(bool)> _onDone) override { _onDone(true); }
    bool IsReady(const std::string&) const override { return m_isReady; }

    void Load(const std::string&) override
    {
        m_isReady = true;
        Raise(eAdEvent::loaded);
    }

    void Show(const std::string&) override
    {
        m_isReady = false;
        Popup::Make<PopupStandInVideo>().Show({this, [this](eAdEvent _event) { Raise(_event); }});
    }

private:
    bool m_isReady = false;
};

} // namespace

void AdsManager::Init()
{
    if (!m_network)
        m_network = std::make_unique<StandInAdNetwork>();
    m_isInitialized = false;
    m_network->SetListener(Callback<void(eAdEvent)>(this, &AdsManager::OnAdEvent));
    m_network->Initialize(Settings::Get().adsKey, Callback<void(bool)>(this, [this](bool _isSuccess) {
                              m_isInitialized = _isSuccess;
                              LoadRewardedAd();
                          }));
}

void AdsManager::LoadRewardedAd()
{
    if (m_isInitialized && !m_network->IsReady(Settings::Get().adUnitId))
        m_network->Load(Settings::Get().adUnitId);
}

void AdsManager::OnAdEvent(eAdEvent _event)
{
    switch (_event) {
    case eAdEvent::loaded:
        m_retryAttempt = 0;
        break;
    case eAdEvent::load_failed:
        // The first failure gives 1 << 1 = 2 seconds, the sixth 1 << 6 = 64, and later ones stay
        // at 64 until a load succeeds.
        m_retryAttempt = std::min(m_retryAttempt + 1, MAX_RETRY_EXPONENT);
        Invoke({this, &AdsManager::LoadRewardedAd}, static_cast<float>(1 << m_retryAttempt));
        break;
    case eAdEvent::displayed:
        m_isStarted = true;
        break;
    case eAdEvent::display_failed:
        m_isFailed = true;
        LoadRewardedAd();
        break;
    case eAdEvent::hidden:
        m_isClosed = true;
        LoadRewardedAd();
        break;
    case eAdEvent::received_reward:
    case eAdEvent::revenue_paid:
        m_isRewarded = true;
        break;
    case eAdEvent::clicked:
        break;
    }
}

void AdsManager::ShowRewardedAd(Action _onStart, Action _onFail, Callback<void(bool)> _onClose)
{
    // This attempt fails, but the Init begun here can let a later one through.
    if (!m_isInitialized) {
        _onFail();
        Init();
        return;
    }
    StopAllSequences();
    StartSequence(ProcessShowRewardedAd(std::move(_onStart), std::move(_onFail), std::move(_onClose)));
}

void AdsManager::Stop()
{
    StopAllSequences();
    LoadRewardedAd();
}

Sequence AdsManager::ProcessShowRewardedAd(Action _onStart, Action _onFail, Callback<void(bool)> _onClose)
{
    if (!m_network->IsReady(Settings::Get().adUnitId)) {
        _onFail();
        co_return;
    }
    // Cleared before Show, so that an event raised during the call is not wiped out.
    m_isStarted = m_isFailed = m_isRewarded = m_isClosed = false;
    m_network->Show(Settings::Get().adUnitId);

    co_await Wait::Until([this] { return m_isStarted || m_isFailed; });
    if (!m_isFailed) {
        _onStart();
        // The reward is read only after the video is closed and the game has focus again, so a
        // reward event that arrives after the closing but before the focus still counts.
        co_await Wait::Until([this] { return m_isFailed || (m_isClosed && Scene::HasFocus()); });
    }
    if (m_isFailed)
        _onFail();
    else
        _onClose(m_isRewarded);
}

} // namespace Kel
