#pragma once

#include "game/core/Singleton.h"
#include "services/platform/AdNetwork.h"

namespace Kel {

/// Keeps one rewarded video loaded, and shows it. Screens go through User::ShowRewardVideo.
class AdsManager : public Singleton<AdsManager> {
public:
    /// May be called again.
    void Init();
    bool IsInitialized() const { return m_isInitialized; }
    /// Takes the place of the stand-in; before Init.
    void SetNetwork(std::unique_ptr<AdNetwork> _network) { m_network = std::move(_network); }

    /// Ends with _onFail or with _onClose, which is told whether the reward was earned.
    void ShowRewardedAd(Action _onStart, Action _onFail, Callback<void(bool)> _onClose);
    /// Abandons the video being shown: none of its callbacks runs afterwards.
    void Stop();

private:
    void LoadRewardedAd();
    void OnAdEvent(eAdEvent _event);
    Sequence ProcessShowRewardedAd(Action _onStart, Action _onFail, Callback<void(bool)> _onClose);

    std::unique_ptr<AdNetwork> m_network;
    bool m_isInitialized = false;
    int m_retryAttempt = 0;

    // About the video being shown.
    bool m_isStarted = false;
    bool m_isFailed = false;
    bool m_isRewarded = false;
    bool m_isClosed = false;
};

} // namespace Kel
