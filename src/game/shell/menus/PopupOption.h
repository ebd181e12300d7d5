#pragma once

#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "game/ui/buttons/UIButtonTab.h"
#include "game/ui/popups/Popup.h"

namespace Kel {

/// The player's settings and account. Changes take effect at once, and are saved when it is closed.
class PopupOption : public Popup {
public:
    void Show() override;
    void ClickBack() override;

private:
    void OnLoad(const Element& _element) override;
    void RefreshAccount();
    void SetBgmVolume(float _a);
    void SetFxVolume(float _a);
    void ClickPush(int _idx);
    void ClickLanguage(int _dir);
    void ClickCoupon();
    void ClickDataSave();
    void ClickPowerSave();
    void ClickGuestToFederation();
    void ClickLogout();

    Child<Slider> m_SliderBgm{this, "Music"};
    Child<Slider> m_SliderFx{this, "Effects"};
    Child<UIButtonTab> m_UIButtonTabDmg{this, "Damage"};
    Child<UIButtonTab> m_UIButtonTabPushNotification{this, "Push"};
    Child<Text> m_TextAccount{this, "Account"};
    /// For a guest, and for a linked account.
    Children<Node> m_buttonAccounts{this, "AccountButtons"};
    Child<InputField> m_InputField{this, "Code"};
    Child<Text> m_TextVersion{this, "Version"};
};

} // namespace Kel
