#pragma once

#include "engine/core/Callback.h"
#include "engine/records/Fields.h"

namespace Kel {

/// The small public profile that the chat shows of each player.
class NetPlayerInfo {
public:
    struct EquipInfo {
        int id = 0;
        int lv = 0;
        KEL_FIELDS(id, lv)
        bool operator==(const EquipInfo&) const = default;
    };
    /// Of another player, any number in it may be one that the tables lack.
    struct Data {
        int lv = 0;
        int promotion_id = 0;
        int portrait_id = 0;
        int photo_frame_id = 0;
        int use_weapon_type = 0;
        /// By weapon type, and by equipment type.
        std::vector<int> costume_ids;
        std::vector<EquipInfo> equips;
        KEL_FIELDS(lv, promotion_id, portrait_id, photo_frame_id, use_weapon_type, costume_ids, equips)
        bool operator==(const Data&) const = default;
        /// For reading in a debugger; what is stored and sent is the record's JSON.
        std::string ToString() const;
    };

    static Data GetMyData();
    /// Live for the player's own nickname; zeros for one that has not been read.
    static Data GetData(const std::string& _nickname);
    /// Reads a profile, unless a fresh one is there or a read is under way. A failure is silent.
    static void DownloadData(const std::string& _nickname, Action _onSuccess);
    /// Publishes the player's profile if it has changed since the last time in this run.
    static void UpdateMyData();
};

} // namespace Kel
