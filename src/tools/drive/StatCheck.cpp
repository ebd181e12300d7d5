#include "tools/drive/StatCheck.h"

#include "engine/core/Log.h"
#include "engine/records/Format.h"
#include "engine/ui/Input.h"
#include "game/data/GameData.h"

namespace Kel {

void StatCheck::Run()
{
    // A held button may pay for each repeat and settle the sums that it changed when it is let go: till then only the
    // marks are checked. What the records showed is told again only once they show otherwise.
    const bool fromRecords = ++m_steps % STEPS_PER_RECORDS == 0 && !Input::IsPressed();
    std::map<eStatType, std::string> told = fromRecords ? std::map<eStatType, std::string>{} : m_told;
    for (const GameData::OutdatedTotal& total : GameData::FindOutdatedTotals(fromRecords)) {
        std::string fault =
            Format("The total of {0} is {1}, but its sources give {2}: a change of them was not marked, or not worked "
                   "out again",
                   ToName(total.type), total.cached.ToString(), total.fresh.ToString());
        const auto before = m_told.find(total.type);
        if (before == m_told.end() || before->second != fault)
            Log::Error(fault);
        told[total.type] = std::move(fault);
    }
    m_told = std::move(told);
}

} // namespace Kel
