#include "tools/drive/StatCheck.h"

#include "engine/core/Log.h"
#include "engine/records/Format.h"
#include "game/data/GameData.h"

namespace Kel {

void CheckStatTotals()
{
    for (const GameData::OutdatedTotal& total : GameData::FindOutdatedTotals()) {
        Log::Error(Format("The total of {0} is {1}, but its sources give {2}: what changed them did not mark it",
                          ToName(total.type), total.cached.ToString(), total.fresh.ToString()));
        GameData::SetDirty(total.type);
    }
}

} // namespace Kel
