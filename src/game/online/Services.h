#pragma once

#include "services/backend/ChatClient.h"

namespace Kel {

/// The clients of everything outside the game, made on first use from Settings, with their files beside the device
/// store. While the store is not open, as in tests, they and the embedded backend live in memory.
class Services {
public:
    static Backend& GetBackend();
    static ChatClient& GetChat();
    static PrivateFiles& GetFiles();

    /// Takes the place of the way that Settings names; before the first use.
    static void SetTransport(std::unique_ptr<Transport> _transport);
    /// Lets the embedded backend finish what it was sent, and closes everything. For after the scene has quit.
    static void Close();
};

} // namespace Kel
