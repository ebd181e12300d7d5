#pragma once

#include <string>

namespace Kel {

/// One chart of the server's list, as the game keeps it while it loads the charts.
struct NetChartItem {
    /// False when the list gave no whole number for the file id.
    bool isChartUpload = false;
    std::string chartName;
    /// The list's explanation is not kept.
    std::string chartExplain;
    /// The current version; 0 when the list's value is no whole number.
    int selectedChartFileId = 0;
    std::string old;

    std::string ToString() const;
};

} // namespace Kel
