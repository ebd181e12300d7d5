#pragma once

#include "engine/records/Json.h"
#include "game/core/DateTime.h"
#include "game/core/Singleton.h"
#include "game/data/ItemData.h"
#include "game/online/NetChartItem.h"
#include "game/online/account/LoginType.h"
#include "game/online/mail/PostItem.h"
#include "game/online/notices/NetNoticeItem.h"
#include "services/backend/BackendResult.h"
#include "services/backend/Calls.h"

#include <deque>
#include <map>

namespace Kel {

class StampMend;

enum class eMissionType : uint8_t;

KEL_ENUM(eNetChartType, none, Localize, ShopEvent, ForbiddenWord, ReservationGift, ChuseokEvent, max)

/// The game's connection to its backend. Every reply arrives inside this manager's update, and is dropped if the
/// manager is gone, as it is after a logout. The static functions work without one, and never make one.
class NetworkMgr : public Singleton<NetworkMgr> {
public:
    static constexpr float SEND_QUEUE_DELAY = 0.1f;
    static constexpr std::string_view PUBLIC_PLAYER_INFO_TABLE_NAME = "PublicPlayerInfo";

    using OnResult = Callback<void(const BackendResult&)>;
    using OnJson = Callback<void(const Json&)>;

    /// A failure that a caller expects: the status, and texts that the error code and the message contain.
    struct Tolerated {
        std::string_view status;
        std::string_view error;
        std::string_view message;
    };
    /// What a request does about its reply.
    struct Handlers {
        OnJson onSuccess;
        /// Runs before the failure is reported.
        Action onError;
        /// These are not reported.
        std::span<const Tolerated> tolerated;
    };

    // The connection (NetworkMgr.cpp)

    /// Starts the reachability check, connects if need be, and reads the time. May be called again.
    void Init();
    static bool IsInitialized();
    /// Whether the last attempt of Init to connect was refused or found nobody.
    bool IsInitFailed() const { return m_isInitFailed; }
    /// Connected and signed in.
    bool IsLoggedIn() const { return m_isLoggedIn && IsInitialized(); }
    /// Requests were too frequent, and background traffic rests for some minutes.
    bool IsFuncLock() const { return m_FuncCallLockTime > 0; }

    // The game stands still whenever the send queue does.
    void StartSendQueue();
    /// Where every end of a session, and the quit, begins: it also ends the holds on screen.
    void StopSendQueue();
    void PauseSendQueue();
    void ResumeSendQueue();

    /// Sends at once. With Handlers a failure gets the standard report.
    void Send(Call _call, OnResult _onResult);
    void Request(Call _call, Handlers _handlers, bool _silence = false);
    /// Through the send queue. With Handlers a failure gets the silent report.
    void Enqueue(Call _call, OnResult _onResult);
    void RequestQueue(Call _call, Handlers _handlers);

    /// In the game scene, stamps the offline time and saves every system to the device.
    void SaveToLocal();

    // The server's clock and the timers that follow it (NetworkMgr.Time.cpp)

    static DateTime UtcTime();
    /// A game day begins at midnight UTC.
    static DateTime Today() { return UtcTime().Date(); }
    /// Whether the moment lies on an earlier day.
    static bool IsOver1Day(int64_t _ticks);
    // In whole seconds. A week begins on Sunday.
    static int64_t GetRemainTimeTomorrow();
    static int64_t GetRemainTimeNextWeek();
    static int64_t GetRemainTimeNextMonth();

    void InitTime();
    /// Reads the time now if that is due, and otherwise when it will be.
    void CheckSeverTime();
    /// False until the time is known, and while it is being read again.
    bool isServerTimeUpdate() const { return m_isServerTimeUpdate; }

    void StartCheckVersion();
    /// The callback runs unless the game is too old to go on.
    void CheckApplicationVersion(Action _callback = nullptr);
    /// Asks for the latest version once, for the next check to read rather than wait for, as the logo stands before
    /// the title's. A failure is left to that check, which then asks again.
    void AskLatestVersionAhead();
    /// Starts the uploads of marked tables each second, and of all tables each hour.
    void StartAutoUploadGameData();
    void StartAutoBackupData();
    /// Starts the hourly backup, and makes one more after the delay.
    void UpdateBackupData(float _delay);
    void InsertBackupData();

    // Failures (NetworkMgr.Errors.cpp)

    /// The policy for failures that any request can have. False leaves the failure to the caller.
    bool CheckCommonError(const BackendResult& _result, bool _silence = false, Action _onCallback = nullptr);
    /// Whether the policy would take the failure, without taking it.
    static bool IsCommonError(const BackendResult& _result);
    /// The standard report: the policy, or else the network-error popup.
    void ReportError(const BackendResult& _result, bool _silence = false);
    /// Pauses the game until it is closed. Dropped, with its action, while another error is shown.
    void ShowErrorPopup(std::string_view _msg, Action _onClose = nullptr);
    /// Ends the run. Waits for an error popup that is open.
    void ShowErrorPopupExit(std::string _msg);
    /// For a server copy that cannot be read where the device has none: tells the player where to get help, and tries
    /// again when closed, as every error popup of the title does.
    void ShowUnreadableDataPopup(std::string_view _tableName);
    /// Shows the maintenance notice, and ends the run.
    void ShowTempNoticePopup();
    static std::string GetErrorMsg(const BackendResult& _result);
    /// Runs once, when the next error popup is closed or an expired token has been renewed: the caller's retry.
    Action ErrorPopupCloseCallback;

    // Signing in (NetworkMgr.Login.cpp)

    static eLoginType GetLoginType();
    static void SetLoginType(eLoginType _type);
    /// The provider's half of a sign-in.
    void Login(eLoginType _type, Callback<void(bool)> _onSuccess);
    static std::string GetToken(eLoginType _type);
    static int LoginTypeToFederationType(eLoginType _type);
    /// Public ids, which sign in to nothing.
    static std::string GetLoginUserID(eLoginType _type);
    static std::string GetLoginUserEmail(eLoginType _type);

    void GuestLogin(Callback<void(bool)> _onLoggedIn);
    void AuthorizeFederation(eLoginType _type, std::string_view _token, int _federationType,
                             Callback<void(bool)> _onLoggedIn);
    void SetTokenLimitTicks();
    /// Renews the access token first if that is due.
    void CheckToken(Action _onSuccess);
    /// Those who ask while a renewal is under way share it.
    void RefreshToken(Action _onSuccess);
    /// _onFail runs after the error popup has been closed.
    void IsAccessTokenAlive(Action _onSuccess, Action _onFail = nullptr);

    // The account (NetworkMgr.Account.cpp)

    /// Empty until GetUserInfo has answered.
    static std::string GamerId();
    /// The gamer id that the device's saves belong to.
    static std::string GetUserGamerID();
    static void SetUserGamerID(std::string_view _id);
    static std::string GetUserNickname();
    static std::string GetUserInDate();

    /// Also discards device saves that are another account's, and demotes those that another device has overtaken.
    void GetUserInfo(Action _onComplete);
    void CreateNickname(std::string _nick, Action _onSuccess);
    /// Answers only for a name that is free.
    void CheckNicknameDuplication(std::string_view _nick, Callback<void(bool)> _onDuplication);
    /// A failure goes through the common error policy and shows no popup of its own; the error action hears whether the
    /// policy took it.
    void UpdateMyCountryCode(Action _onComplete, Callback<void(bool)> _onError = nullptr);
    void PutDeviceToken(bool _silence, Action _onSuccess = nullptr);
    void DeleteDeviceToken(bool _silence, Action _onSuccess = nullptr);

    // Changing and leaving the account (NetworkMgr.Logout.cpp)

    void ChangeGuestToFederation(eLoginType _type, std::string_view _token, int _federationType, Action _onSuccess,
                                 Action _onError);
    void Logout();
    /// The provider has withdrawn its consent: keeps the progress on the device and goes back to the title.
    void HandleRevocation();
    void WithdrawAccount();
    /// Whether a withdrawal can still be cancelled. Once it cannot, the device forgets the account.
    static bool IsWithdrawAccount();
    static int64_t GetWithdrawTicks();
    /// The withdrawal's, after a clock was set back.
    static void MendWithdrawTicks(const StampMend& _mend);
    /// Whether the battle runs, which is once the login has settled the records.
    static bool IsGameScene();
    static void DeleteWithdrawAccount();

    static void DeleteGuestInfo();
    /// Clears every system and deletes its device copy.
    static void DeleteSaveData();
    /// The device forgets the account. A guest id that belongs to another account stays.
    static void DeleteUserData();

    // The player's own row in each table (NetworkMgr.Tables.cpp)

    void GetGameData(std::string _tableName, OnJson _onSuccess, Action _onNotFound, Action _onError);
    void InsertGameData(std::string _tableName, const Param& _param, Action _onSuccess, Action _onError);
    void UpdateGameData(std::string _tableName, Param _param, Action _onSuccess, Action _onError);
    void UpdateGameDataQueue(std::string _tableName, Param _param, Action _onSuccess, Action _onError);
    void TransactionWriteV2(const std::vector<TransactionValue>& _transactionValues, Action _onSuccess,
                            Action _onError);
    void TransactionWriteV2Queue(const std::vector<TransactionValue>& _transactionValues);
    TransactionValue MakeUpdate(std::string _tableName, Param _param) const;

    /// The text of a row's data; none for a row that the service could not read whole, whose mended text is no record
    /// to take however well it reads.
    static std::optional<std::string> ReadRowData(const Json& _row);

    void AddTableInDate(std::string _tableName, std::string _inDate);
    std::string GetTableInDate(std::string_view _tableName) const;
    void AddUserInDate(std::string _nickname, std::string _inDate);
    /// Another player's key. A failure is not reported.
    void GetUserInDate(std::string _nickname, Callback<void(std::string)> _onSuccess, Action _onError);

    // Mail and coupons (NetworkMgr.Mail.cpp). The caller grants the items.

    using OnItems = Callback<void(const std::vector<ItemData>&)>;

    static Event<>& PostChanged();
    /// As last fetched, less what was received since: the operators' mail, then that of the rankings.
    const std::vector<PostItem>& GetPostItems() const { return m_PostItems; }
    bool IsExistPostItem() const { return !m_PostItems.empty(); }
    /// Fetches the first ten of each kind.
    void GetPostList(Action _onSuccess, Action _onError);
    void ReceivePostItem(const PostItem& _postItem, OnItems _onSuccess, Action _onError);
    /// Also those beyond the first ten.
    void ReceivePostItemAll(OnItems _onSuccess, Action _onError);
    void UseCoupon(std::string_view _code, OnItems _onSuccess, Action _onError);

    // Notices and events (NetworkMgr.Notices.cpp)

    void GetNoticeList(Action _onSuccess, Action _onError);
    void GetEventList(Action _onSuccess, Action _onError);
    const std::vector<NetNoticeItem>& GetNetNoticeItems() const { return m_NetNoticeItems; }
    const std::vector<NetEventItem>& GetNetEventItems() const { return m_NetEventItems; }

    // The requests behind Ranking (NetworkMgr.Ranking.cpp) and NetPlayerInfo (NetworkMgr.Profiles.cpp)

    /// Reads the rankings' ids and the ghost tomb's reward tiers.
    void GetRankTableList(Action _onSuccess, Action _onError);
    void UpdateRankingData(const std::string& _tableName, const Param& _param, Action _onSuccess, Action _onError);
    /// Gives Ranking the top list and the player's own row.
    void GetRankingData(const std::string& _tableName, Action _onSuccess, Action _onError);
    /// Another player's row. Neither callback runs for a player without one.
    void GetRankingData(const std::string& _tableName, const std::string& _nickname, OnJson _onSuccess,
                        Action _onError);

    void UpdatePublicPlayerInfoData(const Param& _param);
    /// The text of a profile, as its owner wrote it.
    void GetPublicPlayerInfoData(const std::string& _nickname, Callback<void(const std::string&)> _onSuccess,
                                 Action _onError);

    // Charts (NetworkMgr.Charts.cpp)

    /// Loads every chart of the game, from the device where that version is there.
    void GetChartList(Action _onSuccess);
    /// The rows, with cells as {"S": text}; null for a chart that is not held.
    static const Json& GetChartJsonData(eNetChartType _eChartType);
    static void SetChartJsonData(std::string _chartName, Json _data);
    static std::string JsonDataToString(const Json& _jsonData, std::string_view _key)
    {
        return _jsonData[_key].AsText();
    }

    // The audit trail (NetworkMgr.Logs.cpp). Rows are dropped while nobody is signed in.

    enum class eLogTypeMission : uint8_t {
        guide,
        mission_daily,
        mission_repeat,
        mission_achievement,
        day7,
        lv_pass,
        mission_pass
    };

    /// Nothing for an empty _changeType.
    static void InsertLogGoods(std::string_view _changeType, eItemType _itemType, const BigInteger& _prevAmount,
                               const BigInteger& _currAmount);
    static void InsertLogIap(std::string_view _name, std::string_view _pid, std::string_view _price,
                             std::string_view _receipt);
    static void InsertLogEquip(int _equipId, std::string_view _changeType, std::string_view _howType,
                               eItemType _priceType, const BigInteger& _price);
    /// Only for legendary and better.
    static void InsertLogEquipGacha(int _equipId, std::string_view _changeType, std::string_view _howType,
                                    eItemType _priceType, const BigInteger& _price);
    static void InsertLogDungeon(bool _success, eBattleType _dungeonType, int _subType, int _lv,
                                 const std::vector<ItemData>& _rewards);
    static void InsertLogSkillLv(std::string_view _changeType, int _skillId, int _prevLv, int _currLv,
                                 const ItemData& _item);
    static void InsertLogMission(eLogTypeMission _kind, std::string_view _missionName,
                                 const std::vector<ItemData>& _rewards);
    static void InsertLogMission(eLogTypeMission _kind, eMissionType _missionType, const BigInteger& _goal,
                                 const std::vector<ItemData>& _rewards);
    static void InsertLogConnect();
    /// Sent at once; the action runs whatever the reply.
    static void InsertLogConnectOut(Action _onFinish);

    // The labels of the audit trail, which the operators read in Korean (NetworkMgr.Labels.cpp)

    static std::string GetGoodsNameKo(eItemType _itemType);
    static std::string GetRankNameKo(eRank _rank);
    static std::string GetEquipTypeNameKo(eEquipType _equipType);
    static std::string GetEquipNameKo(int _id);
    static std::string GetPlayerClassNameKo(int _id);
    static std::string GetItemNameKo(const ItemData& _item);
    static std::string GetDungeonNameKo(eBattleType _dungeonType, int _subType);

private:
    void OnSetUp() override;
    void OnCleanUp() override;
    void OnUpdate() override;
    /// Takes the replies that came while the frame ran, so that a request sent in it is answered before the next.
    void OnEndOfFrame() override;
    void OnFocus(bool _hasFocus) override;
    void OnPause(bool _isPaused) override;
    void OnQuit() override;

    /// Binds a reply to this manager's life, and keeps what it throws from the poll.
    std::function<void(const BackendResult&)> Bind(OnResult _onResult);
    static bool IsTolerated(const BackendResult& _result, std::span<const Tolerated> _failures);
    OnResult Dispatch(Handlers _handlers, bool _silence);
    void CheckInternet();
    Sequence ProcessResume();
    /// Ends all timers and traffic, behind a popup that can only be left by quitting or for the title.
    void StopForGood();
    bool CanSendInBackground() const { return IsLoggedIn() && !IsFuncLock(); }

    void OnServerTime(const BackendResult& _result);
    void RetryInitTime();
    /// Calls at a time of the server's clock, which may be now, in place of any such call that is waiting.
    void InvokeAt(const Action& _call, int64_t _dueTicks);
    /// Repeats a duty from its due time, after running it now if that has passed.
    void StartDuty(void (NetworkMgr::*_duty)(), int64_t& _dueTicks, int _periodSec);
    void AutoVersionCheck();
    void AutoUploadGameData();
    void AutoUploadGameDataForWaiting();

    static std::string Explain(int _textId, std::string_view _details);
    void InitErrorHandler();
    void StartFuncLock();
    void OnErrorPopupClosed(const Action& _onClose);
    void OnTempNotice(const BackendResult& _result);

    std::function<void(const BackendResult&)> BindSignIn(eLoginType _type, Callback<void(bool)> _onLoggedIn);
    void ReportSignInError(eLoginType _type, const BackendResult& _result);
    /// Hands what the device knows of its account to the next sign-in, for a service that lost it.
    void RememberAccount();
    /// Tells the player when the game's own service lost its data and took the account back from the device.
    void ReportRenewal(const BackendResult& _result);
    void OnTokenDue() { RefreshToken(nullptr); }
    /// A success, or the failure of the refresh.
    void EndRefresh(bool _wasHeld, const BackendResult& _result);
    /// After the session ran out.
    void RenewSession(bool _wasHeld);
    void ReportRefreshError(const BackendResult& _result);
    void ReportNicknameError(const BackendResult& _result);
    void SetDeviceToken(std::string_view _token, bool _silence, Action _onSuccess);

    void AskToSwitchAccount(eLoginType _type);
    void SignOut(Action _onSuccess);
    void StaySignedIn();
    Sequence ProcessFederationLogout(eLoginType _type, Action _callback);
    Sequence ProcessLogout();
    void ReturnToTitle();

    void GetPostList(ePostType _postType, Action _onSuccess, Action _onError);
    void ReceivePostItemAll(ePostType _postType, OnItems _onSuccess, Action _onError);
    void ForgetPostItems(ePostType _postType);

    /// Makes sure that the player's row of the table exists, and that the ranking's id is known.
    void CheckRankingTable(const std::string& _tableName, Action _onSuccess, Action _onError);
    void GetRankingDataMy(const std::string& _tableName, Action _onSuccess, Action _onError);

    void CheckChartList(std::vector<NetChartItem> _items, size_t _idx, Action _onSuccess);

    static bool IsLogging();
    /// Opens the row with the date, the gamer id and the nickname.
    static Call MakeLog(std::string_view _logType, const Param& _columns);
    /// A row that no session can take is dropped with a warning.
    static void InsertLogQueue(std::string_view _logType, const Param& _columns);
    void UploadLogQueue();
    /// Sends the rows still waiting at once, one after another, before a session ends.
    void SendWaitingLogs(Action _then);
    /// The same as the game quits, waiting a moment at most for the service.
    void SendWaitingLogsAsQuitting();

    /// A manager has stood in this run: without one, a row is lost rather than never meant for a backend.
    static inline bool m_hasStarted = false;
    std::deque<Call> m_TempLogs;
    std::string m_GamerId;
    std::map<std::string, std::string, std::less<>> m_TableInDates;
    std::map<std::string, std::string, std::less<>> m_UserInDateByNickNames;
    std::map<std::string, std::string, std::less<>> m_RankingUUIDs;
    std::vector<PostItem> m_PostItems;
    std::vector<NetNoticeItem> m_NetNoticeItems;
    std::vector<NetEventItem> m_NetEventItems;
    bool m_isLoggedIn = false;
    bool m_isInitFailed = false;

    float m_FuncCallLockTime = 0;
    float m_sendQueueTime = 0;
    /// The game's own pause or stop, which the end of an application pause must not undo.
    bool m_isQueueHeld = false;
    bool m_isStoppedForGood = false;
    /// The latest version asked for ahead, until a check takes it.
    struct VersionAhead {
        bool isPending = false;
        std::optional<Json> answer;
        double answeredAt = 0;
        /// The checks that came while it was pending.
        std::vector<Action> waiting;
    } m_versionAhead;
    /// The notice of a missing network has been shown since the network was last there.
    bool m_isNoNetworkTold = false;

    bool m_isServerTimeUpdate = false;
    bool m_isReadingTime = false;
    int m_initTimeCount = 0;
    // When each duty is due, in ticks of the server's clock; 0 until it is started.
    int64_t m_ServerTimeCheckTicks = 0;
    int64_t m_TokenLimitTicks = 0;
    int64_t m_CheckVersionTicks = 0;
    int64_t m_AutoUploadTicks = 0;
    int64_t m_AutoBackDataTicks = 0;

    bool m_isRefreshingToken = false;
    std::vector<Action> m_onTokenRefreshed;

    bool m_isOtherDeviceLoginDetected = false;
    bool m_isShowingErrorPopup = false;
    bool m_isShowTempNoticePopup = false;
    /// What could not be done or shown while an error popup was open.
    std::vector<Action> m_afterErrorPopup;
};

} // namespace Kel
