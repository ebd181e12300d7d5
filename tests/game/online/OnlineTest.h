#pragma once

#include "game/GameTest.h"
#include "game/online/NetworkMgr.h"
#include "game/online/Services.h"
#include "game/ui/popups/Popup.h"
#include "server/admin/Operator.h"
#include "services/ScriptedTransport.h"
#include "tools/drive/Driver.h"
#include "tools/drive/ScreenReader.h"

#include <filesystem>
#include <unistd.h>

namespace Kel {

/// The real game under the driver, on any number of devices in turn, against one service that the test can upset.
class OnlineTest : public GameTest {
protected:
    ~OnlineTest() override
    {
        m_driver.reset();
        std::filesystem::remove_all(m_homes);
    }

    /// Closes the game if it runs, and starts it on that device: against the test's service, or on the one that the
    /// game runs inside itself on the device's own file.
    void Launch(const std::string& _device = "first", bool _isBuiltIn = false)
    {
        m_driver.reset();
        Restart();
        m_driver.emplace(Driver::Options{.home = m_homes / _device, .now = DateTime::UtcNow().AddSeconds(1).ToIso()});
        if (!_isBuiltIn)
            Services::SetTransport(m_server.Connect());
    }
    void Enter(const std::string& _device = "first", bool _isBuiltIn = false)
    {
        Launch(_device, _isBuiltIn);
        Do("enter");
    }

    /// Closes the game as a player does.
    void Quit() { m_driver.reset(); }

    /// Ends the run between two frames, with no chance to save or to send.
    void Crash()
    {
        DeviceStore::Commit();
        DeviceStore::Close();
        Scene::Reset();
        m_driver.reset();
    }

    /// Driver commands, one a line, all of which must succeed.
    void Do(std::string_view _script)
    {
        for (const std::string_view line : Split(_script, "\n"))
            if (const Json answer = m_driver->Execute(line); !answer.IsNull() && !answer["ok"].AsBool())
                throw std::runtime_error(answer["error"].AsText() + "; on top: " + TopPopupText());
    }

    /// Empty when no popup is open.
    static std::string TopPopupText()
    {
        return Popup::IsShowing() ? ScreenReader::GetText(Popup::GetShowing().back()->GetNode()) : "";
    }
    static auto Says(int _textId) { return testing::HasSubstr(std::string(Split(Localize::Get(_textId), "\n")[0])); }

    Server::Operator Admin() { return {m_server.Service.GetDatabase(), Clock::UnixMicroseconds() / 1000}; }
    static NetworkMgr& Network() { return NetworkMgr::Instance(); }

    /// How far the server's clock runs ahead of the device's.
    int64_t m_serverAheadMs = 0;
    ScriptedServer m_server{[this] { return Clock::UnixMicroseconds() / 1000 + m_serverAheadMs; }};
    std::filesystem::path m_homes = std::filesystem::temp_directory_path() / ("kel-test-" + std::to_string(getpid()));

private:
    std::optional<Driver> m_driver;
};

} // namespace Kel
