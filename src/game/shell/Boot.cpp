#include "game/shell/Boot.h"

#include "engine/device/DeviceStore.h"
#include "engine/scene/Scene.h"
#include "game/core/Settings.h"
#include "game/core/Util.h"
#include "game/developer/ErrorLogDisplayer.h"

#include <malloc.h>

namespace Kel {

namespace {

std::string GetDefaultHome()
{
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data)
        return std::string(data) + "/kel";
    if (const char* user = std::getenv("HOME"); user && *user)
        return std::string(user) + "/.local/share/kel";
    throw std::runtime_error("There is no home folder to save in. Choose one with --home.");
}

/// Where large blocks start: a file read whole, a picture decoded, a texture.
constexpr int LARGE_BLOCK_BYTES = 1 << 20;

} // namespace

void BoundTheAllocator()
{
    // Large blocks go back to the system as soon as they are freed. Left to itself, the allocator raises this bound
    // after the first large blocks are freed, and then keeps tens of megabytes of them for good.
    mallopt(M_MMAP_THRESHOLD, LARGE_BLOCK_BYTES);
    // Pictures are decoded on other threads and freed on this one. Each thread would otherwise take a heap of its own,
    // which keeps what this one frees of it: that held a dozen megabytes more once the menus had been open.
    mallopt(M_ARENA_MAX, 1);
}

void Boot(const std::string& _home)
{
    BoundTheAllocator();
    // An account on one server means nothing to another, so each has a store of its own.
    const std::string home = _home.empty() ? GetDefaultHome() : _home;
    const std::string& server = Settings::Get().serverUrl;
    DeviceStore::Open(server.empty() ? home : home + "/servers/" + Util::Md5Sum(server));
    if (Settings::Get().isDeveloper)
        ErrorLogDisplayer::Install();
    Scene::Load("Init");
}

} // namespace Kel
