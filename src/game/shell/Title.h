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

    /// Shows the step's progress, and makes it the one to run again after an error.
    void BeginStep(Step _step, float _percent);
    /// Runs the step a little later.
    Action Then(Step _step, float _delay = STEP_DELAY);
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
};

} // namespace Kel
