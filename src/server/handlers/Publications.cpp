/*
 * Serves what the operator publishes: server time, version, maintenance text, charts, notices and
 * events. Notices and events share one table and one paged query, told apart by kind. The version
 * and maintenance answers come from the settings, the charts and pages from the database.
 */
#include "server/handlers/Handlers.h"

namespace Kel::Server::Publications {

namespace {

constexpr int64_t MAX_PAGE_SIZE = 100;

/// The public and current ones, newest first.
Json ListPage(Context& _context, const char* _kind)
{
    const int64_t limit = GetInteger(_context.body, "limit", 1, MAX_PAGE_SIZE);
    // Offset 0 starts at the newest; otherwise it is the last id of the page before, and only
    // lower ids follow.
    const int64_t offset = GetKey(_context.body, "offset");
    // One row more than asked for shows whether another page exists. With a limit of 10 and 11
    // rows found, the eleventh is dropped and the tenth's id becomes the key for the next page,
    // which starts with the dropped one.
    auto found = _context.db.Select<int64_t, Time, Time, std::string>(
        "SELECT id, starts_at, ends_at, fields FROM notices "
        "WHERE kind = ? AND is_public = 1 AND starts_at <= ? AND ends_at > ? AND id < ? ORDER BY id DESC LIMIT ?",
        _kind, _context.now, _context.now, offset ? offset : INT64_MAX, limit + 1);
    const bool hasMore = std::ssize(found) > limit;
    if (hasMore)
        found.pop_back();

    Json rows = Json::array();
    for (const auto& [id, startsAt, endsAt, fields] : found) {
        // The stored fields go in first, so the values set below win over fields of the same name.
        Json& row = rows.emplace_back(Json::parse(fields));
        row["uuid"] = row["inDate"] = std::to_string(id);
        row["postingDate"] = row["startDate"] = ToIso(startsAt);
        row["endDate"] = ToIso(endsAt);
        row["isPublic"] = "y";
    }
    // The limit is at least 1, so when there is more, a last row exists to take the key from.
    return {{"rows", rows}, {"lastEvaluatedKey", hasMore ? rows.back()["uuid"] : ""}};
}

} // namespace

Json ServerTime(Context& _context)
{
    return {{"utcTime", ToIso(_context.now)}};
}

Json LatestVersion(Context& _context)
{
    const Settings& settings = _context.settings;
    return {{"version", settings.latestVersion.empty() ? "0" : settings.latestVersion}, {"type", settings.updateType}};
}

Json TempNotice(Context& _context)
{
    const std::string& text = _context.settings.maintenanceText;
    return {{"isUse", !text.empty()}, {"contents", text}};
}

Json ListCharts(Context& _context)
{
    Json rows = Json::array();
    // Only the file with the highest id is named for a chart, though ReadChart still serves older
    // ones by their id.
    for (const auto& [name, fileId] : _context.db.Select<std::string, std::string>(
             "SELECT name, max(file_id) FROM charts GROUP BY name ORDER BY name"))
        rows.push_back({{"chartName", name}, {"selectedChartFileId", fileId}});
    return {{"rows", std::move(rows)}};
}

Json ReadChart(Context& _context)
{
    const auto body = _context.db.SelectValue<std::string>("SELECT body FROM charts WHERE file_id = ?",
                                                           GetKey(_context.body, "fileId"));
    if (!body)
        throw Refusal::NotFound("chart not found");
    return Json::parse(*body);
}

Json ListNotices(Context& _context)
{
    return ListPage(_context, "notice");
}

Json ListEvents(Context& _context)
{
    return ListPage(_context, "event");
}

} // namespace Kel::Server::Publications
