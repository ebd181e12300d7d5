#pragma once

#include "game/summon/CardTable.h"
#include "game/summon/ShopGachaButton.h"
#include "game/summon/draw/GachaEquipItem.h"
#include "game/summon/draw/JackpotMeter.h"
#include "game/summon/draw/PaidSummon.h"
#include "game/summon/levels/SummonLvGauge.h"
#include "game/ui/animation/AnimState.h"
#include "game/ui/buttons/UIButtonToggle.h"
#include "game/ui/popups/Popup.h"

namespace Kel {

/// The screen of the paid equipment summon: the cards, the hellfire, the bonus, and the buttons for more. It cannot be
/// left from the start of a hellfire, nor while a bonus is applied; left earlier, it grants at once what it had yet to
/// show.
class PopupPaidSummon : public Popup {
public:
    /// When false, leaving only runs the close callback, and the popup stays.
    bool IsClickHide = true;

    /// The caller has paid for the first summon. _onFinish runs whenever one has been granted, before its reveal.
    void Show(eSummonGroup _summonGroup, std::vector<eEquipType> _equipTypes, int _cnt, Action _onFinish,
              Action _onClose);
    void ClickGacha(int _cnt);
    void ClickBack() override;

private:
    void OnLoad(const Element& _element) override;
    void OnDisable() override;
    void OnQuit() override;
    bool Pay(bool _shortagePopup, int _cnt);
    void SetButtonLock(bool _b);
    void RefreshSummonLvText();
    void SetHellfireBurning(bool _isBurning);

    /// One summon, and more for as long as they are repeated automatically.
    Sequence ProcessUpdate(int _cnt);

    // The steps of one summon (PopupPaidSummon.Reveal.cpp)

    /// Lights that many stars on the way.
    Sequence ProcessReveal(std::vector<int> _ids, int _stars);
    Sequence ProcessIgnite();
    Sequence ProcessHellFire(int _repeats);
    Sequence ProcessGain();
    Sequence ProcessBonus();
    Sequence ProcessBonusBoost();
    Sequence ProcessBanner(int _textId, std::string _amount);
    void LightStars(int _count);
    /// Only the object of that pass; the repeats left on the screen that counts them.
    void ShowHellFireNum(int _pass, int _left);

    Child<CardTable> m_Cards{this, "Cards"};
    Child<CardTable> m_Souls{this, "Souls"};
    Child<AnimState> m_Chest{this, "Chest"};
    Child<AnimState> m_Omen{this, "Omen"};
    Child<AnimState> m_Banner{this, "Banner"};
    Child<Text> m_TextBanner{this, "BannerText"};
    Child<Text> m_TextBannerAmount{this, "BannerAmount"};
    Children<Node> m_Stars{this, "Flame"};
    Child<Node> m_Hellfire{this, "Hellfire"};
    /// The repeats left, on the screen with the jackpot; the number of each pass on the other.
    Child<Text> m_TextHellFireNum{this, "Repeats", OPTIONAL};
    Children<Node> m_HellFirePasses{this, "Pass"};
    Child<JackpotMeter> m_Jackpot{this, "Jackpot", OPTIONAL};
    Child<SummonLvGauge> m_SummonLvGauge{this, "Gauge"};
    Child<ShopGachaButton> m_Button11{this, "Summon11"};
    Child<ShopGachaButton> m_Button33{this, "Summon33"};
    Child<UIButtonToggle> m_UIButtonToggleAuto{this, "Auto"};
    Child<Button> m_AutoButton{this, "Auto"};

    eSummonGroup m_eSummonGroup = eSummonGroup::none;
    std::vector<eEquipType> m_equipTypes;
    Action m_onFinish;
    PaidSummon m_summon;
    GachaEquipItem::Cards m_GachaItems;
    SequenceHandle m_run;
    bool m_isProcessBoosting = false;
};

/// With the jackpot and the hellfire roll.
class PopupGachaEquipJackpot : public PopupPaidSummon {};
/// Without either.
class PopupGachaEquipNew : public PopupPaidSummon {};

} // namespace Kel
