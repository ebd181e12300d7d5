#include "tools/drive/StatCheck.h"

#include "engine/core/Log.h"
#include "engine/records/Format.h"
#include "engine/ui/Input.h"
#include "game/data/GameData.h"

namespace Kel {

void CheckStatTotals(ToldTotals& _told)
{
    // A held button may pay for each repeat and settle the sums that it changed when it is let go: till then only the
    // marks are checked, and what was told stands.
    const bool fromRecords = !Input::IsPressed();
    ToldTotals told = fromRecords ? ToldTotals{} : _told;
    for (const GameData::OutdatedTotal& total : GameData::FindOutdatedTotals(fromRecords)) {
        std::string& fault = told[total.type];
        fault = Format("The total of {0} is {1}, but its sources give {2}: a change of them was not marked, or not "
                       "worked out again",
                       ToName(total.type), total.cached.ToString(), total.fresh.ToString());
        if (_told[total.type] != fault)
            Log::Error(fault);
    }
    _told = std::move(told);
}

} // namespace Kel
