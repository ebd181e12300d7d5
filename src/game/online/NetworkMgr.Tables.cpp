/*
 * Reads, inserts and updates the player's rows in the server's tables. An update has to name its
 * row by inDate, so reading or inserting a row stores that value in m_TableInDates, where
 * MakeUpdate finds it; a table must therefore be read or inserted before it is updated. Successful
 * updates pass their times on to Cloud. A second map does the same for other players, from
 * nickname to inDate.
 */
#include "game/online/NetworkMgr.h"
#include "game/online/cloud/Cloud.h"
#include "server/protocol/Protocol.h"

namespace Kel {

namespace {

// Applied by UpdateGameData alone. The queued and batched updates pass no such list.
constexpr NetworkMgr::Tolerated TOLERATED_BY_UPDATE[] = {
    {"412", "PreconditionFailed", "inactiveTable"},
    {"404", "NotFoundException", "table not found"},
    {"413", "ServerErrorException", "request entity too large"},
    {"400", "ValidationException", "Invalid UpdateExpression"},
    {"404", "NotFoundException", "gameInfo not found"},
    {"405", "MethodNotAllowedParameterException", "MethodNotAllowed"},
    {"400", "BadParameterException", "bad 컬럼이 존재하지 않습니다."},
    {"400", "BadParameterException", "dataType"},
    {"400", "BadParameterException", "bad list data length"},
    {"400", "BadParameterException", "bad map data length"},
};

// Wraps the caller's action so that the upload time of each table in the reply is noted before the
// action runs. A time that cannot be parsed is skipped and the others still count.
// TransactionWriteV2Queue passes nullptr, so this relies on an empty Action being callable.
NetworkMgr::OnJson AfterUpdate(Action _onSuccess)
{
    return [_onSuccess](const Json& _reply) {
        const Json& times = _reply["updatedAt"];
        for (const std::string& table : times.Keys())
            if (const std::optional<DateTime> time = DateTime::TryParse(times[table].AsText()))
                Cloud::NoteUploaded(table, time->Ticks);
        _onSuccess();
    };
}

} // namespace

void NetworkMgr::GetGameData(std::string _tableName, OnJson _onSuccess, Action _onNotFound, Action _onError)
{
    if (!IsLoggedIn()) {
        _onError();
        return;
    }
    const auto take = [=, this](const Json& _reply) {
        const Json& row = _reply["rows"][0];
        // A missing row is not an error: it has its own callback, from which callers insert a
        // first row.
        if (row.IsNull()) {
            _onNotFound();
            return;
        }
        // Stored before the callback, so that _onSuccess can update the row straight away. Rows
        // read this way wrap their values by type, hence the "S"; the reply to an insert gives
        // inDate plainly.
        AddTableInDate(_tableName, row["inDate"]["S"].AsText());
        _onSuccess(row);
    };
    Request(Calls::ReadRows(_tableName), {take, _onError});
}

std::optional<std::string> NetworkMgr::ReadRowData(const Json& _row)
{
    // The mere presence of this column marks the row as unusable, whatever its value. Callers have
    // to tell nullopt from an empty text.
    if (_row.Has(Protocol::DAMAGED_COLUMN))
        return std::nullopt;
    return _row["data"]["S"].AsText();
}

void NetworkMgr::InsertGameData(std::string _tableName, const Param& _param, Action _onSuccess, Action _onError)
{
    if (!IsLoggedIn()) {
        _onError();
        return;
    }
    const auto take = [=, this](const Json& _reply) {
        AddTableInDate(_tableName, _reply["inDate"].AsText());
        _onSuccess();
    };
    Request(Calls::InsertRow(_tableName, _param), {take, _onError});
}

void NetworkMgr::UpdateGameData(std::string _tableName, Param _param, Action _onSuccess, Action _onError)
{
    // Tests the login, while the queued form below tests whether background sending is possible.
    if (IsLoggedIn())
        Request(Calls::UpdateRows({MakeUpdate(std::move(_tableName), std::move(_param))}),
                {AfterUpdate(_onSuccess), _onError, TOLERATED_BY_UPDATE});
    else
        _onError();
}

void NetworkMgr::UpdateGameDataQueue(std::string _tableName, Param _param, Action _onSuccess, Action _onError)
{
    if (CanSendInBackground())
        RequestQueue(Calls::UpdateRows({MakeUpdate(std::move(_tableName), std::move(_param))}),
                     {AfterUpdate(_onSuccess), _onError});
    else
        _onError();
}

void NetworkMgr::TransactionWriteV2(const std::vector<TransactionValue>& _transactionValues, Action _onSuccess,
                                    Action _onError)
{
    // Puts the updates of several tables into one call, so they share one result and one callback.
    if (CanSendInBackground())
        Request(Calls::UpdateRows(_transactionValues), {AfterUpdate(_onSuccess), _onError});
    else
        _onError();
}

void NetworkMgr::TransactionWriteV2Queue(const std::vector<TransactionValue>& _transactionValues)
{
    // Without a session the values are dropped with no word to the caller, which has no callback
    // to hear it.
    if (CanSendInBackground())
        RequestQueue(Calls::UpdateRows(_transactionValues), {AfterUpdate(nullptr)});
}

TransactionValue NetworkMgr::MakeUpdate(std::string _tableName, Param _param) const
{
    // The row's inDate is an empty text if the table has not been read or inserted yet.
    return {_tableName, GetTableInDate(_tableName), GetUserInDate(), std::move(_param)};
}

void NetworkMgr::AddTableInDate(std::string _tableName, std::string _inDate)
{
    m_TableInDates[std::move(_tableName)] = std::move(_inDate);
}

std::string NetworkMgr::GetTableInDate(std::string_view _tableName) const
{
    // Uses find so that asking about an unknown table adds no entry. An empty result means "not
    // known", which callers test before choosing between update and read.
    const auto known = m_TableInDates.find(_tableName);
    return known == m_TableInDates.end() ? "" : known->second;
}

void NetworkMgr::AddUserInDate(std::string _nickname, std::string _inDate)
{
    m_UserInDateByNickNames[std::move(_nickname)] = std::move(_inDate);
}

void NetworkMgr::GetUserInDate(std::string _nickname, Callback<void(std::string)> _onSuccess, Action _onError)
{
    // A known nickname is answered before this method returns, an unknown one later from the
    // reply, so callers must cope with both. The cache comes before the lock test, so known names
    // resolve even under a lock.
    if (const auto known = m_UserInDateByNickNames.find(_nickname); known != m_UserInDateByNickNames.end()) {
        _onSuccess(known->second);
        return;
    }
    if (IsFuncLock()) {
        _onError();
        return;
    }
    Enqueue(Calls::FindUser(_nickname), [=, this](const BackendResult& _result) {
        // A failed request and a nickname nobody has end the same way. Nothing is cached, so the
        // next call asks again.
        if (!_result.HasRow()) {
            _onError();
            return;
        }
        const std::string inDate = Json::Parse(_result.json)["row"]["inDate"].AsText();
        AddUserInDate(_nickname, inDate);
        _onSuccess(inDate);
    });
}

} // namespace Kel
