/*
 * Writes the player's own public profile row and reads those of others by nickname. Both ways need
 * an inDate first: writing finds or creates the player's own row, reading resolves the nickname.
 */
#include "game/online/NetworkMgr.h"

namespace Kel {

void NetworkMgr::UpdatePublicPlayerInfoData(const Param& _param)
{
    const std::string table(PUBLIC_PLAYER_INFO_TABLE_NAME);
    const auto update = [=, this](auto&&...) { UpdateGameData(table, _param, nullptr, nullptr); };
    if (!GetTableInDate(table).empty())
        return update();
    // Reading the row records its inDate, which the update needs; if there is none, the data goes
    // in with the insert.
    GetGameData(
        table, update, [=, this] { InsertGameData(table, _param, nullptr, nullptr); }, nullptr);
}

void NetworkMgr::GetPublicPlayerInfoData(const std::string& _nickname, Callback<void(const std::string&)> _onSuccess,
                                         Action _onError)
{
    if (IsFuncLock())
        return _onError();

    const auto received = [=](const Json& _reply) {
        const std::vector<Json>& rows = _reply["rows"].Items();
        // No row and a damaged row are both errors to the caller.
        const std::optional<std::string> data = rows.empty() ? std::nullopt : ReadRowData(rows.front());
        data ? _onSuccess(*data) : _onError();
    };
    const auto read = [=, this](std::string _inDate) {
        RequestQueue(Calls::ReadRows(PUBLIC_PLAYER_INFO_TABLE_NAME, _inDate), {received, _onError});
    };
    GetUserInDate(_nickname, read, _onError);
}

} // namespace Kel
