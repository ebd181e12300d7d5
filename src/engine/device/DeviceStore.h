#pragma once

#include <string>
#include <string_view>

namespace Kel {

/// The device's key-value store. All writes of one frame reach the file together at its end, so a crash never leaves
/// half of them. Until it is opened the store lives in memory alone.
class DeviceStore {
public:
    /// Opens device.sqlite in the folder, which is made if need be. A damaged file is set aside. Throws, with a message
    /// for the player, when the folder cannot be written or another process holds it.
    static void Open(const std::string& _folder);
    /// Flushes, lets go of the folder and forgets everything.
    static void Close();
    /// Where the application keeps its files; empty while the store is not open.
    static const std::string& Folder();

    static bool HasKey(std::string_view _key);
    static std::string GetString(std::string_view _key, std::string_view _default = {});
    static int GetInt(std::string_view _key, int _default = 0);
    static void SetString(std::string_view _key, std::string_view _value);
    static void SetInt(std::string_view _key, int _value);
    static void DeleteKey(std::string_view _key);
    static void DeleteAll();

    /// Asks that this frame's commit also be synced to the disk.
    static void Flush();
    /// Commits and syncs at once, in the middle of a frame: for what must be on the disk before a request leaves.
    static void FlushNow();
    /// Ends a frame. Writes that fail, as on a full disk, are kept and tried again.
    static void Commit();
    /// Why the last commit failed, or empty.
    static const std::string& Failure();
};

} // namespace Kel
