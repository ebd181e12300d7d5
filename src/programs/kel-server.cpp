/*
 * Builds a command line whose options fill the members of one object and whose callbacks read them
 * back. Run parses the arguments, and the callback of the chosen subcommand fires within that
 * parse. All but serve go through Add, which looks for damage, opens the database and hands an
 * Operator to the action; serve starts an HttpServer and waits for a signal. A standard exception
 * from a callback reaches main, which prints it and returns 1, except for CLI11's own parse
 * errors, which Run deals with.
 */
#include "server/admin/Operator.h"
#include "server/http/HttpServer.h"
#include "server/storage/Schema.h"

#include <CLI/CLI.hpp>
#include <csignal>
#include <fmt/format.h>
#include <fstream>

using namespace Kel::Server;

namespace {

/// The subcommands, and the values of their options.
class CommandLine {
public:
    // The options hold references to members and the callbacks hold this, so the object must not
    // be copied or moved once it is built.
    CommandLine()
    {
        // With fallthrough, --database may also stand after the subcommand, as in "chat open
        // --database my.db". Subcommands inherit the setting when they are created, so it has to
        // come before the calls below.
        m_app.require_subcommand(1)->fallthrough();
        m_app.add_option("--database", m_server.database, "An SQLite file or postgresql://...")
            ->envname("KEL_DATABASE")
            ->capture_default_str();
        AddServe();
        AddSwitches();
        AddPublications();
        AddGifts();
        AddPlayers();
    }

    int Run(int _argc, char** _argv)
    {
        // The macro catches only CLI11's parse errors and returns their exit code from here, also
        // for --help. Other exceptions pass on to main.
        CLI11_PARSE(m_app, _argc, _argv);
        return 0;
    }

private:
    // Adds a subcommand that works on the database and returns it for its options to be added. The
    // action is copied into the callback, since _act is gone by the time the parse calls it.
    CLI::App& Add(const char* _name, const char* _help, std::function<void(Operator&)> _act)
    {
        return *m_app.add_subcommand(_name, _help)->callback([this, _act] {
            // Damage that no statement of this one meets would still be spread by its writes, and hidden by its reads.
            if (const std::string damage = Database::FindDamage(m_server.database); !damage.empty())
                throw DamagedDatabase(damage);
            // Opened only once the check above has passed, and anew for the one action; it closes
            // when the callback ends, also by an exception.
            Database database(m_server.database);
            CreateSchema(database);
            Operator admin(database, SystemTime());
            _act(admin);
        });
    }

    // Binds an option to a time written in ISO form. _time is kept by reference and stays
    // untouched when the option is absent, so the caller's default holds.
    static void AddTime(CLI::App& _command, const char* _name, Time& _time, const char* _help)
    {
        const auto read = [&_time, _name](const std::string& _text) {
            // A ValidationError is one of CLI11's parse errors, so a mistyped time ends as wrong
            // usage and the subcommand's action does not run.
            if (!ParseIso(_text))
                throw CLI::ValidationError(_name, "write a time like 2027-01-04T09:00:00Z");
            _time = *ParseIso(_text);
        };
        _command.add_option_function<std::string>(_name, read, _help);
    }

    void AddServe()
    {
        // Added directly rather than through Add, as it needs no Operator and stays up until a
        // signal comes.
        CLI::App& serve = *m_app.add_subcommand("serve", "Answer the game's requests")->callback([this] { Serve(); });
        serve.add_option("--listen", m_server.listen, "HOST:PORT")->capture_default_str();
        CLI::Option* certificate = serve.add_option("--cert", m_server.certificate, "A PEM certificate, for HTTPS");
        // Each of the two options needs the other, so a certificate without its key, or a key
        // alone, is refused while parsing.
        certificate->needs(serve.add_option("--key", m_server.key, "Its PEM key")->needs(certificate));
        serve.add_option("--rate-limit", m_server.requestsPerSecond, "Requests a second for each player; 0 for any")
            ->check(CLI::NonNegativeNumber)
            ->capture_default_str();
        // The days are multiplied by DAY on the way in. The 30 is only what the help shows:
        // without the option the function is not called, and the age stays as HttpServer::Options
        // sets it.
        serve
            .add_option_function<int>(
                "--log-days", [this](int _days) { m_server.logLimits.age = _days * DAY; },
                "Days that the game's logs are kept")
            ->check(CLI::PositiveNumber)
            ->default_str("30");
        serve.add_option("--log-rows", m_server.logLimits.rows, "Logs kept of all players, the newest; 0 for any")
            ->check(CLI::NonNegativeNumber)
            ->capture_default_str();
        serve.add_option("--player-log-rows", m_server.logLimits.accountRows, "Logs that one player may keep")
            ->check(CLI::PositiveNumber)
            ->capture_default_str();
        // Shifting by 20 turns megabytes into bytes: 5 becomes 5,242,880. The upper bound of 2^40
        // keeps the largest result at 2^60, which still fits int64_t. The default shown is the
        // same shift undone.
        serve
            .add_option_function<int64_t>(
                "--player-log-mb", [this](int64_t _megabytes) { m_server.logLimits.accountBytes = _megabytes << 20; },
                "Megabytes of logs that one player may keep")
            ->check(CLI::Range(int64_t{1}, int64_t{1} << 40))
            ->default_str(std::to_string(m_server.logLimits.accountBytes >> 20));
    }

    void Serve() const
    {
        // Blocked before there are other threads, so that only the wait below takes them.
        sigset_t signals;
        sigemptyset(&signals);
        sigaddset(&signals, SIGINT);
        sigaddset(&signals, SIGTERM);
        // Threads inherit the mask of the thread that starts them, so this has to precede the
        // server. A signal that arrives before sigwait stays pending and is taken there.
        pthread_sigmask(SIG_BLOCK, &signals, nullptr);
        // Otherwise a write to a connection that the client has closed could end the whole
        // process; now it fails with an error instead.
        std::signal(SIGPIPE, SIG_IGN);

        const HttpServer server(m_server);
        fmt::print("listening on {}\n", server.Url());
        // Into a pipe or a file, stdout is buffered, and whoever waits for the address would not
        // see it while the server runs.
        std::fflush(stdout);
        int received = 0;
        // Holds the server alive until SIGINT or SIGTERM arrives. The function then returns and
        // the server's destructor runs, where the default action of either signal would end the
        // process on the spot.
        sigwait(&signals, &received);
    }

    void AddSwitches()
    {
        CLI::App& version = Add("version", "Name the latest version of the game",
                                [this](Operator& _admin) { _admin.SetLatestVersion(m_name, m_isOptional); });
        version.add_option("version", m_name)->required();
        version.add_flag("--optional", m_isOptional, "Older versions may still play");

        CLI::App& maintenance = Add("maintenance", "Shut players out, or let them in again",
                                    [this](Operator& _admin) { _admin.SetMaintenance(m_name == "on", m_text); });
        // Only these two words get through, so a misspelt "on" is refused instead of being taken
        // for "off" by the comparison above.
        maintenance.add_option("state", m_name)->required()->check(CLI::IsMember({"on", "off"}));
        maintenance.add_option("--text", m_text, "What players are told");

        CLI::App& application = Add("application", "Let in only clients with this id and key; without an id, all",
                                    [this](Operator& _admin) { _admin.SetApplication(m_name, m_text); });
        // Not required: left out, it passes an empty m_name on.
        application.add_option("id", m_name);
        // The variable is the one that --app-key reads in CommonOptions, so one environment can
        // give both sides the same key.
        application.add_option("--key", m_text)->envname("KEL_APP_KEY");

        Add("chat", "Open or close the chat", [this](Operator& _admin) { _admin.SetChatOpen(m_name == "open"); })
            .add_option("state", m_name)
            ->required()
            ->check(CLI::IsMember({"open", "closed"}));
        Add("chat-filter", "Replace the words that the chat masks", [this](Operator& _admin) {
            // Without words the list is empty and is passed on as such.
            _admin.SetChatFilter(m_list);
        }).add_option("words", m_list);
    }

    void AddPublications()
    {
        CLI::App& chart = Add("chart", "Publish a new version of a chart", [this](Operator& _admin) {
            std::ifstream file(m_text);
            // The iterator pair reads the file to its end byte by byte, spaces and line breaks
            // included, so the chart arrives as it was written.
            fmt::print("file id {}\n", _admin.PublishChart(m_name, {std::istreambuf_iterator<char>(file), {}}));
        });
        chart.add_option("name", m_name)->required();
        chart.add_option("file", m_text, "A JSON array of rows")->required()->check(CLI::ExistingFile);

        CLI::App& notice = Add("notice", "Publish a notice or an event",
                               [this](Operator& _admin) { fmt::print("id {}\n", _admin.PublishNotice(m_notice)); });
        notice.add_option("--title", m_notice.title)->required();
        notice.add_option("--content", m_notice.content)->required();
        notice.add_option("--author", m_notice.author);
        notice.add_option("--link", m_notice.linkUrl);
        notice.add_option("--button", m_notice.linkButtonName);
        notice.add_option("--image", m_notice.imageKey);
        notice.add_option("--popup-image", m_notice.popUpImageKey);
        notice.add_flag("--event", m_notice.isEvent);
        notice.add_flag("--private", m_notice.isPrivate, "Keep it from the players");
        // An absent time leaves the field as Operator::Notice sets it; the same goes for --end.
        AddTime(notice, "--start", m_notice.startsAt, "Now, unless given");
        AddTime(notice, "--end", m_notice.endsAt, "Never, unless given");

        Add("remove-notice", "Take a notice or an event down", [this](Operator& _admin) { _admin.RemoveNotice(m_id); })
            .add_option("id", m_id)
            ->required();
    }

    void AddGifts()
    {
        constexpr const char* ITEM_HELP = "Such as dia:100, or 105:1 for equipment";

        CLI::App& mail = Add("mail", "Send mail", [this](Operator& _admin) { _admin.SendMail(m_letter); });
        CLI::Option_group& recipient = *mail.add_option_group("Recipient");
        // With --all the player's name stays empty. An empty --to would look just the same to
        // SendMail, so it is refused here; a script with an unset variable then gets an error
        // instead of writing to everybody.
        recipient.add_option("--to", m_letter.player, "A nickname or gamer id")->check([](const std::string& _player) {
            return _player.empty() ? "name a player" : "";
        });
        recipient.add_flag("--all")->description("Everybody");
        // Exactly one of the two: neither --to nor --all, or both at once, is wrong usage.
        recipient.require_option(1);
        mail.add_option("--title", m_letter.title)->required();
        mail.add_option("--author", m_letter.author);
        mail.add_option("--content", m_letter.content);
        mail.add_option("--item", m_letter.items, ITEM_HELP);
        AddTime(mail, "--send", m_letter.sentAt, "Now, unless given");
        AddTime(mail, "--expires", m_letter.expiresAt, "A week later, unless given");

        CLI::App& coupon = Add("coupon", "Add a coupon", [this](Operator& _admin) { _admin.AddCoupon(m_coupon); });
        coupon.add_option("code", m_coupon.code)->required();
        coupon.add_option("--item", m_coupon.items, ITEM_HELP);
        coupon.add_option("--limit", m_coupon.useLimit, "How many players can use it");
        AddTime(coupon, "--expires", m_coupon.expiresAt, "Never, unless given");

        // The list is handed over whole, so a call has to name every tier that should hold
        // afterwards.
        Add("tiers", "Replace the ghost tomb's rewards", [this](Operator& _admin) {
            _admin.SetTiers(m_list);
        }).add_option("tiers", m_list, "Such as 1-1:1000 2-10:300, and 0-0:100 for the rest");
        CLI::App& ceiling = Add("ceiling", "Refuse the scores of a ranking above this",
                                [this](Operator& _admin) { _admin.SetScoreCeiling(m_name, m_number); });
        ceiling.add_option("ranking", m_name, "Such as RankingGhostTomb")->required();
        ceiling.add_option("score", m_number, "Such as 1e50")->required();
        Add("settle", "Pay and reset the ghost tomb now",
            [](Operator& _admin) { fmt::print("{} ranked\n", _admin.Settle()); });
    }

    void AddPlayers()
    {
        CLI::App& block = Add("block", "Shut a player out", [this](Operator& _admin) { _admin.Block(m_name, m_text); });
        block.add_option("player", m_name, "A nickname or gamer id")->required();
        block.add_option("reason", m_text, "Shown to the player")->required();
        // Lifting a block is the same call with an empty reason.
        Add("unblock", "Let a player in again", [this](Operator& _admin) { _admin.Block(m_name, ""); })
            .add_option("player", m_name)
            ->required();

        CLI::App& logs = Add("logs", "Print a player's latest log rows", [this](Operator& _admin) {
            for (const std::string& line : _admin.ReadLogs(m_name, m_text, m_limit))
                fmt::print("{}\n", line);
        });
        logs.add_option("player", m_name)->required();
        logs.add_option("--type", m_text, "One row name, such as BackupData");
        logs.add_option("--limit", m_limit)->check(CLI::PositiveNumber)->capture_default_str();

        Add("restore", "Put a BackupData row back", [this](Operator& _admin) { _admin.Restore(m_id); })
            .add_option("id", m_id)
            ->required();
        Add("unreadable", "Print the saved rows that no game can read", [this](Operator& _admin) {
            // Without a player the name is empty, which stands for all of them.
            for (const std::string& line : _admin.ListUnreadable(m_name))
                fmt::print("{}\n", line);
        }).add_option("player", m_name, "Only this one's");
        Add("repair", "Put back a player's newest backup that reads in every table",
            [this](Operator& _admin) {
                const Operator::Repair repair = _admin.RestoreReadableBackup(m_name);
                // The backups passed over are listed before the restored one, so the output tells
                // how far back the repair had to go.
                for (const std::string& backup : repair.passedOver)
                    fmt::print("passed over {}\n", backup);
                fmt::print("restored backup {}\n", repair.restored);
            })
            .add_option("player", m_name)
            ->required();
    }

    CLI::App m_app{"Kel's backend, and the tools of those who run it"};
    HttpServer::Options m_server;
    Operator::Notice m_notice;
    Operator::Letter m_letter;
    Operator::Coupon m_coupon;
    // Shared by the simple subcommands, of which only one runs.
    std::string m_name;
    // Stands for a different thing in each subcommand: the text for maintenance, the key for
    // application, the file for chart, the reason for block and the row name for logs.
    std::string m_text;
    std::vector<std::string> m_list;
    int64_t m_id = 0;
    // Used by logs alone, whose help shows this value as the default.
    int64_t m_limit = 50;
    // A double because scores reach far beyond int64_t, which ends near 9.2e18, while the help
    // gives 1e50 as an example.
    double m_number = 0;
    bool m_isOptional = false;
};

} // namespace

int main(int _argc, char** _argv)
{
    // Handlers are tried in order, so the one for DamagedDatabase has to stay ahead of the general
    // one for its longer advice to be printed.
    try {
        return CommandLine().Run(_argc, _argv);
    } catch (const DamagedDatabase& error) {
        // A server's database is its operator's: the way back is theirs to choose, and nothing here replaces it.
        fmt::print(stderr,
                   "kel-server: {}. Nothing was changed, and the file is left as it is. Stop what uses it and keep a "
                   "copy; then put back your last backup of it, or mend it with sqlite3's .recover. The game sets its "
                   "own backend.sqlite aside by itself at its next start, and brings the player's progress back from "
                   "the device.\n",
                   error.what());
        return 1;
    } catch (const std::exception& error) {
        fmt::print(stderr, "kel-server: {}\n", error.what());
        return 1;
    }
}
