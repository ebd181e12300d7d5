#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Event.h"
#include "game/core/BigInteger.h"
#include "game/online/ranking/RankingExtraData.h"

namespace Kel {

// The training rankings follow the weapon types.
// clang-format off
KEL_ENUM(eRankingType, none, stage, player_lv, ghost_tomb, training_scythe, training_claw, training_hammer,
         training_wing, training_gun, max)
// clang-format on

/// The eight rankings as they were last downloaded, and the offering of scores. A score that cannot be sent is held on
/// the device until the next full download.
class Ranking {
public:
    /// How long a download is used again.
    static constexpr double UPDATE_SEC = 600;

    using ExtraData = RankingExtraData;
    /// A rank of 0 is no rank.
    struct Data {
        std::string nick;
        int64_t rank = 0;
        BigInteger score;
        ExtraData playerinfo;
    };
    /// Diamonds for a range of ranks; (0, 0) stands for all others.
    struct RewardItem {
        int startRank = 0;
        int endRank = 0;
        int64_t rewardItemCount = 0;
    };
    struct TempData {
        std::string score;
        ExtraData playerinfo;
        KEL_FIELDS(score, playerinfo)
    };

    static std::string RankingTypeToTableName(eRankingType _type);
    static eRankingType TableNameToRankingType(std::string_view _tableName);
    /// From a row of the service; what does not read is zero.
    static Data ToData(const Json& _row);

    static const std::vector<Data>& GetData(eRankingType _type);
    static const Data& GetMyData(eRankingType _type);
    static const std::vector<RewardItem>& GetRewardItems(eRankingType _type);
    static void SetData(std::string_view _tableName, std::vector<Data> _rows);
    static void SetMyData(std::string_view _tableName, Data _row);
    static void SetRewardItems(eRankingType _type, std::vector<RewardItem> _tiers);
    /// Forgets what belongs to the account: its rows, its held scores and the times of its downloads.
    static void Clear();

    /// Succeeds without sending a score that is no better than the player's row. Unless silent, the player is told of
    /// the daily hour in which the rankings are counted.
    static void UploadData(bool _silence, eRankingType _rankingType, const BigInteger& _score,
                           const ExtraData& _extraData, Action _onSuccess = nullptr, Action _onError = nullptr);
    static std::optional<TempData> GetTempData(eRankingType _type);

    /// The first also offers the held scores.
    static void DownloadRankingDataAll(Action _onSuccess, Action _onError);
    static void DownloadGhostTombRanking(Action _onSuccess, Action _onError);
    static void DownloadTrainingRanking(Action _onSuccess, Action _onError);

    /// Reads a player's stage rank, unless a fresh one is there or a read is under way.
    static void DownloadPlayerStageRankingData(const std::string& _nickname, Action _onSuccess);
    /// Raised with the nickname when a player's stage rank has been read.
    static Event<std::string>& PlayerStageReceived();
    /// 0 when it is not known.
    static int64_t GetRankingPlayerStage(const std::string& _nickname);

private:
    static std::string GetTempDataKey(eRankingType _type);
    static void SetTempData(eRankingType _type, const BigInteger& _score, const ExtraData& _extraData);
    /// Offers the held scores from that type on.
    static void CheckTempData(eRankingType _type, Action _onSuccess, Action _onError);
    static void DownloadRankingDataRange(eRankingType _start, eRankingType _end, Action _onSuccess, Action _onError);
    static void DownloadFamily(eRankingType _start, eRankingType _end, Action _onSuccess, Action _onError);
};

} // namespace Kel
