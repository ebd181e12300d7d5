/*
 * Drives the client's Backend, its queue and its chat against real services, reached through a
 * scripted transport that can lose, hold or fail replies, through an embedded service, or through
 * HTTP on loopback. A Device is one client with its files, and a second Device on the same folder
 * signs in as the same guest. Replies reach their callbacks only inside a poll, so a test either
 * waits with Await or polls by hand. The HTTP tests also use raw sockets, a certificate and a
 * killed process to check the server's limits and what its database keeps, and the last test
 * bounds the telemetry files.
 */
#include "server/ServiceTest.h"
#include "server/http/HttpServer.h"
#include "services/ScriptedTransport.h"
#include "services/backend/ChatClient.h"
#include "services/platform/RecordSink.h"

#include <arpa/inet.h>
#include <csignal>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>

namespace Kel {

namespace {

namespace fs = std::filesystem;
namespace Op = Protocol::Op;
using Server::Json;
using testing::ElementsAre;
using testing::HasSubstr;

class Device {
public:
    explicit Device(std::unique_ptr<Transport> _transport, const std::string& _folder = {})
        : files(_folder), backend(std::move(_transport), files)
    {
    }

    /// Polls until the request has been answered.
    BackendResult Await(const std::function<void(Backend::OnResult)>& _send)
    {
        // The callback writes to this local by reference. That holds because the loop ends only
        // once the callback has run.
        std::optional<BackendResult> result;
        _send([&](const BackendResult& _result) { result = _result; });
        EXPECT_FALSE(result) << "answered outside a poll";
        while (!result)
            backend.Poll();
        return *result;
    }
    BackendResult Ask(const Call& _call)
    {
        return Await([&](auto _onResult) { backend.Send(_call, _onResult); });
    }
    BackendResult SignIn()
    {
        return Await([&](auto _onResult) { backend.GuestLogin("", _onResult); });
    }
    void Join(const char* _nickname)
    {
        SignIn();
        Await([&](auto _onResult) { backend.CreateNickname(_nickname, _onResult); });
    }

    // Declared before backend, which is built with a reference to it or its contents and is
    // destroyed first.
    PrivateFiles files;
    Backend backend;
};

class BackendTest : public testing::Test {
protected:
    Server::Operator Admin() { return {m_server.Service.GetDatabase(), Server::SystemTime()}; }
    std::string PathOf(const char* _name) const { return m_database.Folder() / _name; }

    // The scripted server is not given this database. It lends its folder to the device's files,
    // and its URL to the tests that start another service; false selects SQLite, the kind that
    // creates the folder.
    Server::TestDatabase m_database{false};
    ScriptedServer m_server{&Server::SystemTime};
    Device m_device{m_server.Connect(), m_database.Folder()};
};

TEST_F(BackendTest, AGuestWhoseFirstReplyIsLostKeepsItsAccountInAPrivateFile)
{
    // Only the reply is lost: the service has handled the request and made the account by then.
    m_server.LoseReply(Op::GUEST_SIGN_IN);
    EXPECT_TRUE(m_device.SignIn().IsClientRequestFailError());
    EXPECT_EQ(fs::status(PathOf("guest.dat")).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    // A 200 and not a 201 shows that the account of the lost reply was found again, by the
    // identity that guest.dat had kept for a second client.
    EXPECT_EQ(Device(m_server.Connect(), m_database.Folder()).SignIn().statusCode, "200");

    // This server has never seen the account. It must refuse the stored identity and not quietly
    // start a new account under it.
    ScriptedServer wiped(&Server::SystemTime);
    EXPECT_EQ(Device(wiped.Connect(), m_database.Folder()).SignIn().message, "bad customId");
}

TEST_F(BackendTest, TheQueueSendsOneAtATimeAndAnswersOnlyInItsOwnPoll)
{
    SendQueue& queue = m_device.backend.Queue();
    std::string answered;
    queue.Start();
    queue.Pause();
    for (const char name : {'a', 'b', 'c'})
        queue.Enqueue(Calls::ServerTime(), [&answered, name](const BackendResult&) { answered += name; });
    queue.Poll();
    EXPECT_EQ(m_server.Received.size(), 0u);

    // Stopping and starting lifts the pause but drops nothing: the three requests queued before it
    // are still answered below.
    queue.Stop();
    queue.Start();
    m_server.IsHolding = true;
    queue.Poll();
    queue.Poll();
    m_server.IsHolding = false;
    // Polling the backend lets the requests go out and their replies come in, but the callbacks
    // wait. The next poll of the queue runs all three, in the order in which they were queued.
    for (int frame = 0; frame < 5; ++frame)
        m_device.backend.Poll();
    EXPECT_EQ(answered, "");
    queue.Poll();
    EXPECT_EQ(answered, "abc");
}

TEST_F(BackendTest, AReceiptPaysOnceHoweverManyRepliesAreLost)
{
    m_device.Join("Nightjar");
    Admin().AddCoupon({.code = "MOON", .items = {"dia:5"}});
    // The first Ask fails although the service has already redeemed the coupon. Asking again
    // brings the same items, and once that reply has arrived a further Ask gets 404.
    m_server.LoseReply(Op::REDEEM_COUPON, 4);
    EXPECT_FALSE(m_device.Ask(Calls::RedeemCoupon("MOON")).IsSuccess());
    EXPECT_THAT(m_device.Ask(Calls::RedeemCoupon("MOON")).json, HasSubstr("dia"));
    EXPECT_EQ(m_device.Ask(Calls::RedeemCoupon("MOON")).statusCode, "404");

    Admin().AddCoupon({.code = "STAR", .items = {"dia:5"}});
    int payments = 0;
    // Both requests are sent before any poll, as by a double tap. IsSuccess adds one for each that
    // pays, and the sum must stay at one.
    for (int tap = 0; tap < 2; ++tap)
        m_device.backend.Send(Calls::RedeemCoupon("STAR"), [&](auto _result) { payments += _result.IsSuccess(); });
    m_device.backend.Poll();
    EXPECT_EQ(payments, 1);
}

TEST_F(BackendTest, ChatMasksWordsDropsBlockedSendersAndNoticesBeingClosed)
{
    Admin().SetChatFilter({"바보"});
    m_device.Join("Listener");
    Device other(m_server.Connect());
    other.Join("Talker");
    // Both chat clients take their time from this variable. It rises by one a frame, so each say
    // moves them on by three without any real waiting.
    double now = 0;
    ChatClient listener(m_device.backend, m_device.files, [&] { return now; });
    ChatClient talker(other.backend, other.files, [&] { return now; });
    const auto say = [&](const char* _message) {
        talker.Send(ChatClient::eKind::channel, _message);
        for (int frame = 0; frame < 3; ++frame, ++now) {
            m_device.backend.Poll();
            other.backend.Poll();
            listener.Poll();
        }
    };

    std::vector<std::string> heard;
    listener.SetFilterUse(true);
    listener.SetEvents(
        {.onLeft = [&](bool _isRemote) { heard.push_back(_isRemote ? "dropped" : "left"); },
         .onMessage = [&](const auto& _line) { heard.push_back(_line.nickname + ": " + _line.message); }});
    listener.Join("AutoPublic", "AutoPublic-1");
    talker.Join("AutoPublic", "AutoPublic-1");
    // Both joins have only been asked for, with no poll since, and the listener is not expected to
    // hear this message.
    say("before joining");
    // The filtered word has two letters and is masked by two asterisks, one for each letter and
    // not for each of its six bytes.
    say("you 바보!");
    listener.Block("Talker", [](bool _isBlocked) { EXPECT_TRUE(_isBlocked); });
    say("unheard");
    // A new client on the same files already knows the blocked name, so the list outlasts the
    // client that made it.
    EXPECT_THAT(ChatClient(m_device.backend, m_device.files, nullptr).GetBlockList(), ElementsAre("Talker"));
    listener.Unblock("Talker");
    for (int count = 0; count < 3; ++count)
        say("hi");
    Admin().SetChatOpen(false);
    say("closed");
    // Two of the three greetings are expected, and neither "unheard" nor "closed". Closing the
    // chat comes as a remote leave, hence "dropped" and not "left".
    EXPECT_THAT(heard, ElementsAre("Talker: you **!", "Talker: hi", "Talker: hi", "dropped"));
}

TEST_F(BackendTest, OnlySomeoneTheServiceFindsIsBlocked)
{
    m_device.Join("Listener");
    Device(m_server.Connect()).Join("Talker");
    ChatClient listener(m_device.backend, m_device.files, nullptr);
    std::vector<bool> answers;
    const auto block = [&](const char* _nickname) {
        listener.Block(_nickname, [&](bool _isBlocked) { answers.push_back(_isBlocked); });
        m_device.backend.Poll();
    };
    block("Nobody");
    // A reply that finds no one, though it is no error.
    m_server.Fail(Op::FIND_USER, 200);
    block("Talker");
    // The scripted reply served one request only. This second try reaches the service, which knows
    // the player, and so the answers run false, false, true.
    block("Talker");
    EXPECT_THAT(answers, ElementsAre(false, false, true));
    EXPECT_THAT(listener.GetBlockList(), ElementsAre("Talker"));
}

TEST_F(BackendTest, TheEmbeddedServiceKeepsItsFileAndReportsOneThatItCannotOpen)
{
    // Each Device and its embedded service are gone at the end of the statement, so the 200 on the
    // next line can only come from what the file kept.
    EXPECT_EQ(Device(Transport::MakeEmbedded(m_database.Url()), m_database.Folder()).SignIn().statusCode, "201");
    EXPECT_EQ(Device(Transport::MakeEmbedded(m_database.Url()), m_database.Folder()).SignIn().statusCode, "200");
    // The folder of this path does not exist, so the database cannot be created. The failure must
    // arrive as the answer to a request and not as an exception.
    EXPECT_TRUE(Device(Transport::MakeEmbedded(PathOf("no/such"))).SignIn().IsClientRequestFailError());
}

TEST_F(BackendTest, PlainHttpGoesNowhereButLoopback)
{
    // The second URL only begins like the loopback address, and in the third localhost is the user
    // name before the @ while the host is another. The last two do point to loopback but lack the
    // http scheme.
    for (const char* url : {"http://example.org", "http://127.0.0.1.example.org", "http://localhost@example.org",
                            "ftp://127.0.0.1", "127.0.0.1:80"})
        EXPECT_THAT(Device(Transport::MakeHttp(url, true)).SignIn().message, HasSubstr("must be https")) << url;
}

TEST_F(BackendTest, TheServerRefusesWhatIsTooLargeOrTooFrequent)
{
    // Port 0 lets the system pick a free port, which Url then tells. The low rate makes the loop
    // below reach the limit after few requests.
    const Server::HttpServer server({.database = m_database.Url(), .listen = "127.0.0.1:0", .requestsPerSecond = 2});
    Device device(Transport::MakeHttp(server.Url(), true));
    device.SignIn();
    // A log of 4 MiB passes and one of 9 MiB does not; the limit of 8 MiB between them is tested
    // to the byte further down.
    EXPECT_TRUE(device.Ask(Calls::InsertLog("BackupData", {{"Item", std::string(4 << 20, 'x')}})).IsSuccess());
    EXPECT_EQ(device.Ask(Calls::InsertLog("BackupData", {{"Item", std::string(9 << 20, 'x')}})).statusCode, "413");

    std::vector<eBackendEvent> events;
    device.backend.SetEventHandler([&](eBackendEvent _event) { events.push_back(_event); });
    // Ends at the first refusal. The bound of 100 keeps the test finite if none comes, and the
    // missing event then fails it.
    for (int count = 0; count < 100 && device.Ask(Calls::IsAccessTokenAlive()).IsSuccess();)
        ++count;
    device.backend.PollEvents();
    EXPECT_THAT(events, ElementsAre(eBackendEvent::too_many_requests));
    EXPECT_TRUE(Device(Transport::MakeHttp(server.Url(), true)).SignIn().IsSuccess()) << "others go on";
}

/// What a raw connection hears while it sends the text and then as much of a body as it can, up to its close or a
/// wait of five seconds.
std::string Exchange(const std::string& _url, const std::string& _text, size_t _bodyBytes)
{
    const int port = std::stoi(_url.substr(_url.rfind(':') + 1));
    const int line = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port))};
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    EXPECT_EQ(connect(line, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
    const timeval wait{.tv_sec = 5};
    setsockopt(line, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof(wait));
    setsockopt(line, SOL_SOCKET, SO_SNDTIMEO, &wait, sizeof(wait));
    // Sending runs beside receiving because the server may answer before it has read the body. A
    // single thread could block in send with the answer waiting unread.
    const std::jthread sender([&] {
        const std::string body = _text + std::string(_bodyBytes, 'x');
        for (size_t sent = 0; sent < body.size();) {
            // The server may close while the body is still on its way. MSG_NOSIGNAL turns that
            // into an error here, where SIGPIPE would end the whole test process.
            const ssize_t size = send(line, body.data() + sent, body.size() - sent, MSG_NOSIGNAL);
            if (size <= 0)
                return;
            sent += static_cast<size_t>(size);
        }
    });

    std::string heard;
    char buffer[4096];
    ssize_t size = 0;
    while ((size = recv(line, buffer, sizeof(buffer), 0)) > 0)
        heard.append(buffer, static_cast<size_t>(size));
    // Wakes the sender if it is still blocked in send, so that its thread can be joined on return.
    shutdown(line, SHUT_RDWR);
    // EAGAIN means that five seconds went by without data or a close. An orderly close gives a
    // size of 0, and a reset gives another error; both count as closed.
    if (size < 0 && errno == EAGAIN)
        heard += "<still open>";
    return heard;
}

TEST_F(BackendTest, ABodyBeyondTheLimitIsAnsweredAtOnceAndItsConnectionClosed)
{
    const Server::HttpServer server({.database = m_database.Url(), .listen = "127.0.0.1:0"});
    const auto post = [](std::string_view _operation, const std::string& _headers) {
        return "POST /v1/" + std::string(_operation) + " HTTP/1.1\r\nHost: kel\r\n" + _headers + "\r\n";
    };
    // No account has this token, so a 413 instead of a 401 shows that the size is judged before
    // the sign-in.
    const std::string bearer = "Authorization: Bearer anything\r\n";
    const std::string chunked = post(Op::INSERT_LOG, bearer + "Transfer-Encoding: chunked\r\n");
    // Where bodyBytes is 0 and a length is declared, the body never comes, so the headers alone
    // must bring the answer. The lengths include one byte over 8 MiB (8388609) and numbers too
    // long for 64 bits, which must not wrap round to a small size. Guest sign-in has a far lower
    // limit, which 5000 bytes already exceed.
    struct Case {
        std::string text;
        size_t bodyBytes;
    };
    // A chunked body declares no length, and so none within the limit.
    for (const auto& [text, bodyBytes] : std::vector<Case>{
             {post(Op::INSERT_LOG, bearer + "Content-Length: 100000000000\r\n"), 0},
             {post(Op::INSERT_LOG, bearer + "Content-Length: 99999999999999999999999\r\n"), 0},
             {post(Op::INSERT_LOG, bearer + "Content-Length: 8388609\r\n"), 0},
             {post(Op::GUEST_SIGN_IN, "Content-Length: 5000\r\n"), 0},
             {post(Op::GUEST_SIGN_IN, "Content-Length: 5000\r\n"), 5000},
             {chunked + "FFFFFFFFFFFFFFFF\r\n", 16 << 20},
             {chunked + "FFFFFFFFFFFFFFFFFFFF\r\n", 0},
             {chunked + "2\r\n{}\r\n0\r\n\r\n", 0},
         }) {
        const auto start = std::chrono::steady_clock::now();
        const std::string heard = Exchange(server.Url(), text, bodyBytes);
        // For the failure message, keeps the headers, the four characters of the blank line and up
        // to twenty of the body.
        const std::string request = text.substr(0, text.find("\r\n\r\n") + 24);
        EXPECT_THAT(heard, testing::StartsWith("HTTP/1.1 413")) << request;
        EXPECT_THAT(heard, testing::Not(testing::EndsWith("<still open>"))) << request;
        // Three seconds is less than the five that Exchange waits, so an answer that comes only
        // after a timeout fails.
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3)) << request;
    }
    EXPECT_TRUE(Device(Transport::MakeHttp(server.Url(), true)).SignIn().IsSuccess()) << "the server goes on";
}

TEST_F(BackendTest, HttpsNeedsATrustedCertificate)
{
    const std::string command = "openssl req -x509 -newkey rsa:2048 -nodes -subj /CN=kel -addext "
                                "subjectAltName=IP:127.0.0.1 -keyout " +
                                PathOf("key.pem") + " -out " + PathOf("cert.pem") + " 2>/dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0);
    const Server::HttpServer server({m_database.Url(), "127.0.0.1:0", PathOf("cert.pem"), PathOf("key.pem")});
    Device device(Transport::MakeHttp(server.Url(), true));
    EXPECT_TRUE(device.SignIn().IsClientRequestFailError());
    // OpenSSL takes its default trusted certificates from the file named here. The same Device
    // succeeds after the change, with a 201, so the refused attempt had not created an account.
    setenv("SSL_CERT_FILE", PathOf("cert.pem").c_str(), true);
    EXPECT_EQ(device.SignIn().statusCode, "201");
    // The variable belongs to the whole process and would otherwise carry over into later tests.
    unsetenv("SSL_CERT_FILE");
}

TEST_F(BackendTest, AKilledServerHasLostNothingAcknowledgedAndHalvedNothing)
{
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    // The server gets a process of its own, so that SIGKILL ends it at once, with no destructor or
    // flush to tidy up its database.
    const pid_t child = fork();
    if (child == 0) {
        const Server::HttpServer server(
            {.database = m_database.Url(), .listen = "127.0.0.1:0", .requestsPerSecond = 0});
        // The system picks the port in the child, so the parent learns the URL through the pipe.
        std::ignore = write(ends[1], server.Url().data(), server.Url().size());
        sleep(60);
        // Returning instead would run the parent's test a second time in the child, whose fixture
        // would then delete the shared folder.
        _exit(0);
    }
    char url[64] = "";
    ASSERT_GT(read(ends[0], url, sizeof(url) - 1), 0);

    Device device(Transport::MakeHttp(url, true), m_database.Folder());
    device.SignIn();
    std::vector<TransactionValue> rows;
    for (const char* table : {"Item", "Shop", "User"})
        rows.push_back(
            {table, Json::parse(device.Ask(Calls::InsertRow(table, {})).json)["inDate"], device.backend.UserInDate()});
    // Writes the same number to all three tables in one request, so rows that differ later would
    // reveal a transaction that was only half kept.
    const auto save = [&](int _number) {
        for (TransactionValue& row : rows)
            row.param = {{"data", std::to_string(_number)}};
        return device.Ask(Calls::UpdateRows(rows)).IsSuccess();
    };
    int acknowledged = 1;
    EXPECT_TRUE(save(acknowledged));
    const std::jthread killer([child] {
        usleep(200'000);
        kill(child, SIGKILL);
    });
    // Counts up until a save fails because the server is gone. The variable then holds the last
    // number whose save was confirmed.
    while (save(acknowledged + 1))
        ++acknowledged;
    // Once the child is reaped, no other process has the database open when the embedded service
    // reads it.
    waitpid(child, nullptr, 0);

    Device after(Transport::MakeEmbedded(m_database.Url()), m_database.Folder());
    after.SignIn();
    std::set<std::string> numbers;
    for (const TransactionValue& row : rows)
        numbers.insert(Json::parse(after.Ask(Calls::ReadRows(row.table)).json)["rows"][0]["data"]["S"]);
    // The set has one element only if the three rows agree. The last save may have been stored
    // before its reply was lost: after 57 confirmed saves, both 57 and 58 are right, but 56 would
    // be a loss.
    EXPECT_THAT(numbers, ElementsAre(testing::AnyOf(std::to_string(acknowledged), std::to_string(acknowledged + 1))));
}

TEST_F(BackendTest, TelemetryFilesStayWithinTheirCap)
{
    RecordSink sink(PathOf("sink.log"), 100);
    for (int count = 0; count < 100; ++count)
        sink.Write("twenty letters long.");
    // A hundred records of twenty letters make at least 2000 bytes, yet the current file and the
    // one set aside may hold 100 each.
    EXPECT_LE(fs::file_size(PathOf("sink.log")) + fs::file_size(PathOf("sink.log.1")), 200u);
}

} // namespace

} // namespace Kel
