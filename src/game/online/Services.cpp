/*
 * Keeps the private files, the backend client and the chat client in one shared state, and makes
 * the two clients when they are first asked for. The backend comes first, over a transport chosen
 * from Settings or handed to SetTransport, and the chat client is built on it. Closing goes the
 * other way round.
 */
#include "game/online/Services.h"

#include "engine/core/FirstUse.h"
#include "engine/device/DeviceStore.h"
#include "engine/device/Platform.h"
#include "engine/time/Clock.h"
#include "game/core/Settings.h"

namespace Kel {

namespace {

struct State {
    // Declared first, so that it is destroyed after the clients that were given it.
    PrivateFiles m_files{DeviceStore::Folder()};
    std::optional<Backend> m_backend;
    std::optional<ChatClient> m_chat;
};
Lazy<State> state;

std::unique_ptr<Transport> MakeTransport()
{
    const Settings& settings = Settings::Get();
    if (!settings.serverUrl.empty())
        return Transport::MakeHttp(settings.serverUrl, settings.isStepped);

    const std::string& folder = DeviceStore::Folder();
    // SQLite keeps a database of this name in memory, so without a folder nothing reaches the
    // disk.
    const std::string database = folder.empty() ? ":memory:" : folder + "/backend.sqlite";
    const auto bootClock = [] { return Server::BootTime{Clock::BootId(), Clock::BootMicroseconds() / 1000}; };
    if (settings.isStepped || folder.empty())
        return Transport::MakeStepped(
            database, [] { return Clock::UnixMicroseconds() / 1000; }, bootClock);
    return Transport::MakeEmbedded(database, bootClock);
}

} // namespace

Backend& Services::GetBackend()
{
    if (!state.Get().m_backend)
        SetTransport(MakeTransport());
    return *state.Get().m_backend;
}

ChatClient& Services::GetChat()
{
    std::optional<ChatClient>& chat = state.Get().m_chat;
    return chat ? *chat : chat.emplace(GetBackend(), GetFiles(), &Clock::RealTime);
}

PrivateFiles& Services::GetFiles()
{
    return state.Get().m_files;
}

void Services::SetTransport(std::unique_ptr<Transport> _transport)
{
    const Settings& settings = Settings::Get();
    // The chat client was built on the old backend, so it must not outlive it; the next GetChat
    // builds one on the new.
    Close();
    state.Get().m_backend.emplace(
        std::move(_transport), GetFiles(),
        Backend::Options{settings.clientAppId, settings.signatureKey, &Platform::IsNetworkReachable});
}

void Services::Close()
{
    state.Get().m_chat.reset();
    state.Get().m_backend.reset();
}

} // namespace Kel
