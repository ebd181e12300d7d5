#pragma once

#include "game/core/WND.h"
#include "game/online/account/LoginType.h"
#include "game/ui/widgets/UIGauge.h"

namespace Kel {

/// The gate to the game: connects, checks the version, signs in, downloads the player's data step by step, and waits
/// for the tap to start. A step that fails runs again when its error popup is closed.
class Title : public WND {
private:
    using Step = void (Title::*)();
    static constexpr float STEP_DELAY = 1;

    void OnLoad(const Element& _element) override;
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void ChoosePictures();

    Sequence ProcessConnect();
    void Reconnect();
    void CheckVersion();

    void CheckLogin();
    void ClickLogin(eLoginType _type);
    void Login(eLoginType _type, bool _isStored);
    void OnLoggedIn(eLoginType _storedType, bool _isSuccess);

    /// Runs the step a little later.
    Action Then(Step _step, float _delay = STEP_DELAY);

    /// A step of the download: its progress at its start, and its request, which runs the action on success.
    struct Download {
        Step step;
        float percent;
        void (*request)(Title&, Action _onDone);
    };
    static constexpr size_t DOWNLOADS = 6;
    static const std::array<Download, DOWNLOADS> CHAIN;

    /// Sends the step's request now, and begins the step a wait later.
    void SendAhead(size_t _index);
    void Send(size_t _index, bool _hasBegun);
    void Retry(Step _step);
    /// Shows the step's progress, and goes on at once if its request, sent ahead, has its answer.
    void RunStep(size_t _index);
    void OnAnswered(size_t _index, uint64_t _number);
    void Finish(size_t _index);
    /// Progress of a step's request that comes before the step's turn shows a frame after the step's beginning.
    void ShowStepProgress(float _percent);
    void GetUserInfo();
    void GetChartList();
    void GetGameData();
    void GetRankTableList();
    void GetPostData();
    void GetMyCountryCode();
    void PutDeviceToken();
    void ReadyToStart();
    void SetStatusProgress(float _per);

    void TabToStart();
    /// Asks for a nickname if the account has none, and goes on from there.
    bool CheckNickName();
    void LoadNextSceneAsync();

    Children<Node> m_backdrops{this, "Backdrop"};
    Child<Node> m_brandKorean{this, "BrandKorean"};
    Child<Node> m_brand{this, "Brand"};
    Child<Node> m_TabToStart{this, "Start"};
    Child<Node> m_buttonLoginGroup{this, "Login"};
    Child<Text> m_TextVer{this, "Version"};
    Child<Node> m_statusGroup{this, "Status"};
    Child<UIGauge> m_Progress{this, "Progress"};

    /// The last request of the download, and the step it belongs to; none once that step is done or to run again.
    struct Sent {
        Step step = nullptr;
        uint64_t number = 0;
        bool hasBegun = false;
        bool isAnswered = false;
        float progress = 0;
    } m_sent;
    float m_shownProgress = 0;
};

} // namespace Kel
