/*
 * Defines what the game asks of an ad network and how the network reports back: an implementation
 * calls Raise, which passes the event to the one listener.
 */
#pragma once

#include <functional>
#include <string>

namespace Kel {

enum class eAdEvent { loaded, load_failed, displayed, display_failed, clicked, hidden, received_reward, revenue_paid };

/// A source of rewarded videos. Everything it reports arrives on the main thread.
class AdNetwork {
public:
    virtual ~AdNetwork() = default;

    virtual void Initialize(const std::string& _key, std::function<void(bool)> _onDone) = 0;
    virtual bool IsReady(const std::string& _adUnitId) const = 0;
    virtual void Load(const std::string& _adUnitId) = 0;
    virtual void Show(const std::string& _adUnitId) = 0;

    void SetListener(std::function<void(eAdEvent)> _listener) { m_listener = std::move(_listener); }

protected:
    void Raise(eAdEvent _event) const
    {
        // An event raised before a listener is set is dropped, not kept for later.
        if (m_listener)
            m_listener(_event);
    }

private:
    std::function<void(eAdEvent)> m_listener;
};

} // namespace Kel
