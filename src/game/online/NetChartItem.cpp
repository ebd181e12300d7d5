/*
 * Writes a chart entry as labelled text, one line for each field.
 */
#include "game/online/NetChartItem.h"

#include "engine/records/Format.h"

namespace Kel {

std::string NetChartItem::ToString() const
{
    return Format("chartName: {0}\nchartExplain: {1}\nisChartUpload: {2}\nselectedChartFileId: {3}\nold: {4}\n",
                  chartName, chartExplain, isChartUpload ? "true" : "false", selectedChartFileId, old);
}

} // namespace Kel
