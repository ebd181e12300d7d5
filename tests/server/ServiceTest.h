/*
 * Gives server tests a service over an empty database of their own, with helpers that turn a
 * player's call into one request and its parsed reply. The macro at the end declares a suite and
 * runs it for SQLite and, where KEL_TEST_POSTGRES is set, for PostgreSQL too. Requests carry the
 * access token that the last SignIn left in the Player, and m_now as their time. A player
 * therefore has to sign in before the row helpers, which also need the inDate from that reply.
 */
#pragma once

#include "server/Service.h"
#include "server/admin/Operator.h"
#include "server/protocol/Secrets.h"
#include "server/support/Fields.h"

#include <filesystem>
#include <gmock/gmock.h>

namespace Kel::Server {

/// An empty database that goes with the test: an SQLite file, or a schema in the one that KEL_TEST_POSTGRES names.
class TestDatabase {
public:
    explicit TestDatabase(bool _isPostgres) : m_name("kel_test_" + Protocol::RandomHex(8))
    {
        if (!_isPostgres) {
            std::filesystem::create_directory(Folder());
            m_url = Folder() / "backend.sqlite";
            return;
        }
        // GetDatabaseKinds offers PostgreSQL only where the variable is set, so a suite never gets
        // here with a null pointer.
        const std::string server = std::getenv("KEL_TEST_POSTGRES");
        m_owner.emplace(server).Execute("CREATE SCHEMA " + m_name);
        // Connections opened with this URL look up unqualified table names in the new schema. The
        // %3D is an escaped equals sign, as the option's value contains one itself.
        m_url = server + (server.find('?') == std::string::npos ? "?" : "&") + "options=-csearch_path%3D" + m_name;
    }

    ~TestDatabase()
    {
        if (m_owner)
            m_owner->Execute("DROP SCHEMA " + m_name + " CASCADE");
        std::filesystem::remove_all(Folder());
    }

    const std::string& Url() const { return m_url; }
    std::filesystem::path Folder() const { return std::filesystem::temp_directory_path() / m_name; }

private:
    std::string m_name;
    std::string m_url;
    std::optional<Database> m_owner;
};

/// A fresh service on a clock that the test sets, once for each kind of database.
class ServiceTest : public testing::TestWithParam<std::string> {
protected:
    // A new Player draws random credentials, so two of them are two accounts. Tokens and inDate
    // stay empty until SignIn fills them.
    struct Player {
        std::string id = Protocol::RandomHex(Protocol::ID_BYTES);
        std::string secret = Protocol::RandomHex(Protocol::SECRET_BYTES);
        std::string installation = Protocol::RandomHex(Protocol::ID_BYTES);
        std::string accessToken;
        std::string refreshToken;
        std::string inDate;
    };

    struct Answer {
        int status;
        Json body;
        /// "404 post not found", or "200".
        std::string Summary() const
        {
            return std::to_string(status) + (body.contains("message") ? " " + body["message"].get<std::string>() : "");
        }
    };

    // Passing _service sends the request to another service, such as one with other limits on the
    // same database.
    Answer Ask(const Player& _player, std::string_view _operation, const Json& _body = Json::object(),
               Service* _service = nullptr)
    {
        const Protocol::Reply reply = (_service ? *_service : m_service)
                                          .Handle({std::string(_operation), _body.dump(), _player.accessToken}, m_now);
        return {reply.status, Json::parse(reply.body)};
    }

    /// The reply of a request that must succeed.
    Json Get(const Player& _player, std::string_view _operation, const Json& _body = Json::object())
    {
        const Answer answer = Ask(_player, _operation, _body);
        // A 201 fails here as well. The test goes on after a failure, and the body is returned all
        // the same.
        EXPECT_EQ(answer.Summary(), "200") << _operation;
        return answer.body;
    }

    Answer SignIn(Player& _player, std::string_view _operation, Json _body)
    {
        _body["installation"] = _player.installation;
        const Answer answer = Ask(_player, _operation, _body);
        // A reply without these fields empties them, so no token of an earlier sign-in stays in
        // use.
        _player.accessToken = answer.body.value("accessToken", "");
        _player.refreshToken = answer.body.value("refreshToken", "");
        _player.inDate = answer.body.value("inDate", "");
        return answer;
    }

    Answer SignIn(Player& _player, bool _isNew = false)
    {
        return SignIn(_player, Protocol::Op::GUEST_SIGN_IN,
                      {{"id", _player.id}, {"secret", _player.secret}, {"isNew", _isNew}});
    }

    Player Join(const std::string& _nickname)
    {
        Player player;
        EXPECT_EQ(SignIn(player, true).status, 201);
        Get(player, Protocol::Op::SET_NICKNAME, {{"nickname", _nickname}});
        return player;
    }

    /// Inserts the row if need be.
    Json MakeUpdate(const Player& _player, const std::string& _table, const Json& _columns)
    {
        const Json row = Get(_player, Protocol::Op::INSERT_ROW, {{"table", _table}, {"columns", {{"data", "new"}}}});
        return {{"table", _table}, {"inDate", row["inDate"]}, {"owner", _player.inDate}, {"columns", _columns}};
    }

    Answer Write(const Player& _player, const std::vector<Json>& _updates)
    {
        return Ask(_player, Protocol::Op::UPDATE_ROWS, {{"updates", _updates}});
    }

    Json Read(const Player& _player, const std::string& _table)
    {
        return Get(_player, Protocol::Op::READ_ROWS, {{"table", _table}})["rows"][0]["data"]["S"];
    }

    Operator Admin() { return {m_service.GetDatabase(), m_now}; }

    // The order matters: the service opens the database after its URL exists, and is destroyed
    // before the database is dropped.
    TestDatabase m_database{GetParam() == "PostgreSQL"};
    Service m_service{m_database.Url(), eDurability::crash};
    Time m_now = *ParseIso("2027-01-04T09:00:00Z");
};

inline std::vector<std::string> GetDatabaseKinds()
{
    if (std::getenv("KEL_TEST_POSTGRES"))
        return {"SQLite", "PostgreSQL"};
    return {"SQLite"};
}

} // namespace Kel::Server

// The parameter becomes the end of the test's name, as in Tables.MalformedBodiesAreRefused/SQLite,
// so it may hold only letters, digits and underscores.
#define KEL_SERVICE_SUITE(Name)                                                                                        \
    class Name : public ServiceTest {};                                                                                \
    INSTANTIATE_TEST_SUITE_P(, Name, testing::ValuesIn(GetDatabaseKinds()), [](auto _info) { return _info.param; });
