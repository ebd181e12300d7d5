#pragma once

#include "server/storage/Database.h"
#include "server/support/Time.h"

namespace Kel::Server {

/// What the people who run the game can put in and read. Each call is one transaction, may be made while servers are
/// running, and throws with a reason for input that the game could not use.
///
/// A player is named by nickname or gamer id. An item is "dia:100" or, for equipment, "105:1".
class Operator {
public:
    struct Notice {
        bool isEvent = false;
        std::string title;
        std::string content;
        std::string author;
        std::string linkUrl;
        std::string linkButtonName;
        std::string imageKey;
        std::string popUpImageKey;
        bool isPrivate = false;
        /// 0 for now.
        Time startsAt = 0;
        Time endsAt = NEVER;
    };

    struct Letter {
        /// Empty for everybody.
        std::string player;
        std::string title;
        std::string author;
        std::string content;
        std::vector<std::string> items;
        /// 0 for now, and for a week after the sending.
        Time sentAt = 0;
        Time expiresAt = 0;
    };

    struct Coupon {
        std::string code;
        std::vector<std::string> items;
        Time expiresAt = NEVER;
        /// By all players together; each can use it once.
        int64_t useLimit = INT64_MAX;
    };

    Operator(Database& _database, Time _now) : m_db(_database), m_now(_now) {}

    void SetLatestVersion(const std::string& _version, bool _isOptional);
    void SetMaintenance(bool _isOn, const std::string& _text);
    /// From then on only clients with both get in. An empty id lets all in again.
    void SetApplication(const std::string& _id, const std::string& _key);
    void SetChatOpen(bool _isOpen);
    void SetChatFilter(const std::vector<std::string>& _words);

    /// From a JSON array of objects with plain cells. Returns the new file id.
    int64_t PublishChart(const std::string& _name, const std::string& _rows);
    /// Returns its id.
    int64_t PublishNotice(const Notice& _notice);
    void RemoveNotice(int64_t _id);
    void SendMail(const Letter& _letter);
    void AddCoupon(const Coupon& _coupon);

    /// Each "FIRST-LAST:DIA", with "0-0" for all other ranks.
    void SetTiers(const std::vector<std::string>& _tiers);
    /// The highest score that a ranking takes, for a table of Protocol::RANKING_TABLES.
    void SetScoreCeiling(const std::string& _board, double _ceiling);
    /// Out of turn. Returns how many players were ranked.
    int64_t Settle();

    /// An empty reason lifts the block.
    void Block(const std::string& _player, const std::string& _reason);
    /// A line of JSON for each of the latest rows, newest first. An empty type is any but the backups.
    std::vector<std::string> ReadLogs(const std::string& _player, const std::string& _type, int64_t _limit);
    /// Writes a backup row over its owner's save and signs the owner out. Devices take it as another's play.
    void Restore(int64_t _logId);
    /// A line of JSON for each save row, of one player or of all, whose data no game can read: text that is not a JSON
    /// object. A player with such a row and no copy of it on the device cannot get past the title.
    std::vector<std::string> ListUnreadable(const std::string& _player);
    struct Repair {
        int64_t restored = 0;
        /// Each newer backup, and why it could not be put back.
        std::vector<std::string> passedOver;
    };
    /// Restores the player's newest backup in which every table can be read. Throws, naming those passed over, when
    /// there is none.
    Repair RestoreReadableBackup(const std::string& _player);

private:
    int64_t FindAccount(const std::string& _player);

    Database& m_db;
    Time m_now;
};

} // namespace Kel::Server
