#pragma once

#include <array>
#include <string>
#include <string_view>

/// All that the client and the service agree on. Over HTTP a request is POST /v1/OPERATION with a JSON object.
namespace Kel::Protocol {

struct Request {
    std::string operation;
    std::string body;
    std::string accessToken;
    std::string appId;
    std::string appKey;
};

/// The body is a JSON object; that of a failure holds "errorCode" and "message".
struct Reply {
    int status = 0;
    std::string body;
};

inline constexpr std::string_view PATH_PREFIX = "/v1/";
inline constexpr std::string_view BEARER_PREFIX = "Bearer ";
inline constexpr const char* APP_ID_HEADER = "Kel-App-Id";
inline constexpr const char* APP_KEY_HEADER = "Kel-App-Key";

/// Room for a backup of a whole save.
inline constexpr size_t MAX_BODY_BYTES = 8 << 20;
inline constexpr size_t MAX_TRANSACTION_UPDATES = 10;
/// Both in UTF-16 units.
inline constexpr int MAX_NICKNAME_LENGTH = 12;
inline constexpr int MAX_CHAT_LENGTH = 100;

// The failures that the client itself reacts to.
inline constexpr std::string_view MAINTENANCE_CODE = "MaintenanceException";
inline constexpr std::string_view TOO_MANY_REQUESTS_CODE = "TooManyRequestsException";
inline constexpr std::string_view BAD_ACCESS_TOKEN = "bad accessToken";
/// The session was ended by a later sign-in, or a sign-out.
inline constexpr std::string_view BAD_REFRESH_TOKEN = "bad refreshToken";
/// The session is still the account's latest, but its year has run out: the client signs in again.
inline constexpr std::string_view EXPIRED_REFRESH_TOKEN = "expired refreshToken";

// clang-format off
inline constexpr std::array<std::string_view, 41> SAVE_TABLES{
    "Attendance", "ContentsMap", "Costume", "Crew", "CrewList", "CrewOpt", "CrewPassiveSkill", "CrewSpecialMove",
    "Day7Mission", "Dungeon", "DungeonDragon", "DungeonMonsterLair", "DungeonStoneOrigin", "Equip", "EquipSet", "Guide",
    "HeroSlave", "Item", "LvPass", "Mine", "PhotoFrame", "PlayerAbility", "PlayerClass", "PlayerGrowth",
    "PlayerPotentiality", "PlayerPromotion", "PlayerPromotionOpt", "PlayerTraining", "Quest", "QuestPass", "Relic",
    "Rune", "ScrollBuff", "Shop", "Skill", "SkillSlot", "SkillTray", "Summon", "Treasure", "User", "WeaponMastery"};
inline constexpr std::array<std::string_view, 8> RANKING_TABLES{
    "RankingStage", "RankingPlayerLv", "RankingGhostTomb", "RankingTrainingScythe", "RankingTrainingClaw",
    "RankingTrainingHammer", "RankingTrainingWing", "RankingTrainingGun"};
// clang-format on
/// The service's own mail names the game's texts, which the game shows in the player's language: "@58" for a text,
/// "@2400417 3" for one with an argument.
inline constexpr std::string_view TEXT_MARK = "@";
inline constexpr int RANK_MAIL_TITLE_TEXT = 58;
inline constexpr int RANK_MAIL_PLACE_TEXT = 2400417;

/// The one table that other players can read.
inline constexpr std::string_view PROFILE_TABLE = "PublicPlayerInfo";
inline constexpr std::string_view BACKUP_LOG_TYPE = "BackupData";
/// Marks a row read whose stored cells do not read whole. What it holds besides is mended to be shown, and is no record
/// that a client may take, however well it reads.
inline constexpr std::string_view DAMAGED_COLUMN = "damaged";

namespace Op {

inline constexpr std::string_view INITIALIZE = "server/initialize";
inline constexpr std::string_view SERVER_TIME = "server/time";
inline constexpr std::string_view LATEST_VERSION = "server/version";
inline constexpr std::string_view TEMP_NOTICE = "server/notice";

inline constexpr std::string_view GUEST_SIGN_IN = "account/guest";
inline constexpr std::string_view FEDERATED_SIGN_IN = "account/federated";
inline constexpr std::string_view REFRESH_TOKEN = "account/refresh";
inline constexpr std::string_view IS_TOKEN_ALIVE = "account/alive";
inline constexpr std::string_view LINK = "account/link";
inline constexpr std::string_view SIGN_OUT = "account/sign-out";
inline constexpr std::string_view WITHDRAW = "account/withdraw";
inline constexpr std::string_view USER_INFO = "account/info";
inline constexpr std::string_view CHECK_NICKNAME = "account/check-nickname";
inline constexpr std::string_view SET_NICKNAME = "account/set-nickname";
inline constexpr std::string_view FIND_USER = "account/find";
inline constexpr std::string_view SET_COUNTRY = "account/country";
inline constexpr std::string_view SET_PUSH_TOKEN = "account/push-token";

inline constexpr std::string_view READ_ROWS = "table/read";
inline constexpr std::string_view INSERT_ROW = "table/insert";
inline constexpr std::string_view UPDATE_ROWS = "table/update";
inline constexpr std::string_view INSERT_LOG = "log/insert";

inline constexpr std::string_view LIST_CHARTS = "chart/list";
inline constexpr std::string_view READ_CHART = "chart/read";
inline constexpr std::string_view LIST_NOTICES = "notice/list";
inline constexpr std::string_view LIST_EVENTS = "event/list";

inline constexpr std::string_view LIST_RANKINGS = "rank/tables";
inline constexpr std::string_view RANK_REWARDS = "rank/rewards";
inline constexpr std::string_view TOP_RANKS = "rank/top";
inline constexpr std::string_view USER_RANK = "rank/user";
inline constexpr std::string_view UPDATE_SCORE = "rank/score";

inline constexpr std::string_view LIST_MAIL = "mail/list";
inline constexpr std::string_view RECEIVE_MAIL = "mail/receive";
inline constexpr std::string_view RECEIVE_ALL_MAIL = "mail/receive-all";
inline constexpr std::string_view REDEEM_COUPON = "coupon/redeem";

inline constexpr std::string_view CHAT_CHANNELS = "chat/channels";
inline constexpr std::string_view CHAT_JOIN = "chat/join";
inline constexpr std::string_view CHAT_LEAVE = "chat/leave";
inline constexpr std::string_view CHAT_SEND = "chat/send";
inline constexpr std::string_view CHAT_POLL = "chat/poll";

} // namespace Op

} // namespace Kel::Protocol
