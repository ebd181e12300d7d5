#pragma once

#include "engine/records/Fields.h"

namespace Kel {

/// How a player looked when a score was made.
struct RankingExtraData {
    int lv = 0;
    int portrait_id = 0;
    int photo_frame_id = 0;
    int costume_id = 0;
    int mounted_weapon_id = 0;
    KEL_FIELDS(lv, portrait_id, photo_frame_id, costume_id, mounted_weapon_id)
};

} // namespace Kel
