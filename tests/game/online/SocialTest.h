/*
 * Signs the player in to a scripted server within the test and offers ways to act on it from
 * outside the game. The player goes through NetworkMgr and needs frames to run, a Stranger has its
 * own Backend that is polled by hand, and Operate works on the database directly. All three meet
 * in the one server, so what one does the others can see.
 */
#pragma once

#include "game/GameTest.h"
#include "game/data/Item.h"
#include "game/data/User.h"
#include "game/online/NetworkMgr.h"
#include "game/online/Services.h"
#include "game/ui/popups/Popup.h"
#include "server/admin/Operator.h"
#include "services/ScriptedTransport.h"

namespace Kel {

/// The player "Me", signed in to a service that the test can operate, join as others, and cut replies from.
class SocialTest : public GameTest {
protected:
    /// Another player's client.
    struct Stranger {
        // Polls after each step, so that its reply is in before the next step builds on it.
        Stranger(SocialTest& _test, std::string_view _nickname)
            : backend(_test.m_server.Connect(), files), chat(backend, files, &Clock::RealTime)
        {
            backend.Initialize(Expect);
            backend.Poll();
            backend.GuestLogin("", Expect);
            backend.Poll();
            backend.CreateNickname(_nickname, Expect);
            backend.Poll();
        }

        // The callback writes to a local by reference, so the reply has to arrive within this one
        // Poll. A reply that is no JSON gives a null Json.
        Json Ask(Call _call)
        {
            Json reply;
            backend.Send(std::move(_call), [&](const BackendResult& _result) {
                Expect(_result);
                reply = Json::TryParse(_result.json).value_or(Json());
            });
            backend.Poll();
            return reply;
        }

        // Finds the board by its table name, inserts a new row and files the score under that
        // row's inDate. A table without a board gets no row.
        void Score(std::string_view _table, double _score, std::string _playerInfo)
        {
            const Param row{{"score", _score}, {"playerinfo", _playerInfo}};
            const Json rankings = Ask(Calls::ListRankings());
            for (const Json& ranking : rankings["rows"].Items())
                if (ranking["table"].AsText() == _table)
                    Ask(Calls::UpdateScore(ranking["uuid"].AsText(), _table,
                                           Ask(Calls::InsertRow(_table, row))["inDate"].AsText(), row));
        }

        void Say(std::string_view _message)
        {
            // Joins the first AutoPublic channel once; later messages reuse the connection.
            if (!chat.IsConnected())
                chat.Join("AutoPublic",
                          Ask(Calls::ChatChannels("AutoPublic"))["rows"].Items().at(0)["inDate"].AsText());
            backend.Poll();
            chat.Send(ChatClient::eKind::channel, _message);
            backend.Poll();
        }

        static void Expect(const BackendResult& _result) { EXPECT_TRUE(_result.IsSuccess()) << _result.message; }

        // Declared in this order because members are built in it: backend takes files, and chat
        // takes both.
        PrivateFiles files{""};
        Backend backend;
        ChatClient chat;
    };

    SocialTest()
    {
        Services::SetTransport(m_server.Connect());
        Network().Init();
        RunFor(1);
        Network().GuestLogin(nullptr);
        RunFor(1);
        Network().GetUserInfo([] { Network().CreateNickname("Me", nullptr); });
        Network().GetRankTableList(nullptr, nullptr);
        Network().StartSendQueue();
        RunFor(1);
        User::Instance().nickname = "Me";
    }

    // The scene goes while the services still exist, and the services close while m_server, a
    // member, is still alive.
    ~SocialTest() override
    {
        Scene::Reset();
        Services::Close();
    }

    static NetworkMgr& Network() { return NetworkMgr::Instance(); }
    static Server::Time Now() { return Clock::UnixMicroseconds() / 1000; }
    // Stamped with the time of the call, so ask for a new one after moving the clock.
    Server::Operator Operate() { return {m_server.Service.GetDatabase(), Now()}; }

    static Popup& Top() { return *Popup::GetShowing().at(Popup::GetShowing().size() - 1); }
    static void TapTop(std::string_view _path)
    {
        // Runs before Top() is looked up, so a popup that opens or closes in this half second is
        // taken into account.
        RunFor(0.5f);
        Tap(Top().GetNode().Get(_path));
        RunFor(0.5f);
    }

    ScriptedServer m_server{&Now};
};

} // namespace Kel
