/*
 * Asks the service for its chart list, keeps the charts whose names contain a known type name, and
 * fills an in-memory table with their rows. Charts are handled one after another: storing one
 * starts the next, and the success action runs after the last. A readable copy on the device is
 * preferred to a download. Lookups by chart type then read the table, and get a null value for a
 * chart that was not stored.
 */
#include "game/online/NetworkMgr.h"
#include "engine/core/FirstUse.h"
#include "engine/records/Strings.h"
#include "game/online/Services.h"

namespace Kel {

namespace {

Lazy<std::map<std::string, Json, std::less<>>> chartJsonDatas;

bool IsChartOfTheGame(const std::string& _name)
{
    for (auto type = eNetChartType::Localize; type != eNetChartType::max; type = Offset(type, 1))
        if (_name.find(ToName(type)) != std::string::npos)
            return true;
    return false;
}

/// Null when that version is not on the device, or is damaged.
Json GetLocalChartData(int _fileId)
{
    const Json chart = Json::TryParse(Services::GetBackend().GetCachedChart(_fileId)).value_or(Json());
    return chart["rows"].Kind() == Json::eKind::array ? chart["rows"] : Json();
}

} // namespace

void NetworkMgr::GetChartList(Action _onSuccess)
{
    const auto loadAll = [this, _onSuccess](const Json& _reply) {
        std::vector<NetChartItem> items;
        for (const Json& row : _reply["rows"].Items())
            if (const std::string name = JsonDataToString(row, "chartName"); IsChartOfTheGame(name)) {
                // An id that is not a number gives file id 0 and isChartUpload false, but the
                // chart stays in the list.
                const std::optional<int> fileId = TryParseInt(JsonDataToString(row, "selectedChartFileId"));
                items.push_back({.isChartUpload = fileId.has_value(),
                                 .chartName = name,
                                 .selectedChartFileId = fileId.value_or(0)});
            }
        CheckChartList(std::move(items), 0, _onSuccess);
    };
    Request(Calls::ListCharts(), {loadAll});
}

void NetworkMgr::CheckChartList(std::vector<NetChartItem> _items, size_t _idx, Action _onSuccess)
{
    // An empty list ends here at once, so it counts as success.
    if (_idx >= _items.size()) {
        _onSuccess();
        return;
    }
    const int fileId = _items[_idx].selectedChartFileId;
    const auto keep = [=, this](Json _rows) {
        SetChartJsonData(_items[_idx].chartName, std::move(_rows));
        CheckChartList(_items, _idx + 1, _onSuccess);
    };
    // After a download the reply itself is ignored and the cache is read again. If that still
    // yields no rows, null is stored and the walk goes on.
    if (Json rows = GetLocalChartData(fileId); !rows.IsNull())
        keep(std::move(rows));
    else
        Services::GetBackend().DownloadChart(
            fileId, Bind(Dispatch({[keep, fileId](const Json&) { keep(GetLocalChartData(fileId)); }}, false)));
}

const Json& NetworkMgr::GetChartJsonData(eNetChartType _eChartType)
{
    // Static, so that the reference returned for a missing chart outlives the call.
    static const Json NONE;
    const auto chart = chartJsonDatas.Get().find(ToName(_eChartType));
    return chart == chartJsonDatas.Get().end() ? NONE : chart->second;
}

void NetworkMgr::SetChartJsonData(std::string _chartName, Json _data)
{
    chartJsonDatas.Get()[std::move(_chartName)] = std::move(_data);
}

} // namespace Kel
