#pragma once

#include "server/protocol/Protocol.h"
#include "server/support/Time.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <thread>

namespace Kel {

/// The way to the service.
class Transport {
public:
    /// When no answer came the status is 0, and the body says why.
    using OnReply = std::function<void(Protocol::Reply)>;

    virtual ~Transport() = default;

    /// The reply comes once, inside this call or a later Poll.
    virtual void Send(Protocol::Request _request, OnReply _onReply) = 0;
    virtual void Poll() {}
    /// Returns when a reply may have come, or after that long at most.
    virtual void Wait(std::chrono::milliseconds _atMost)
    {
        std::this_thread::sleep_for(std::min(_atMost, std::chrono::milliseconds(1)));
    }

    /// The service in this process, on a thread of its own, so that the disk never holds up a frame. It runs on the
    /// device's clock, which the device's boot clock checks.
    static std::unique_ptr<Transport> MakeEmbedded(std::string _databasePath,
                                                   std::function<Server::BootTime()> _bootClock = {});
    /// The service in this process, answering at once by the given clock (milliseconds since 1970) and boot clock, so
    /// that a run can be repeated exactly.
    static std::unique_ptr<Transport> MakeStepped(std::string _databasePath, std::function<int64_t()> _clock,
                                                  std::function<Server::BootTime()> _bootClock = {});
    /// Plain HTTP reaches loopback only. With _waits, Poll returns only when everything sent has been answered.
    static std::unique_ptr<Transport> MakeHttp(std::string _url, bool _waits);
};

} // namespace Kel
