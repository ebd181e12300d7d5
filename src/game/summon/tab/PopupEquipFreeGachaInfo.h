#pragma once

#include "engine/ui/Text.h"
#include "game/summon/Summon.h"
#include "game/ui/popups/Popup.h"

namespace Kel {

/// Tells what the next free summon holds, and starts its video.
class PopupEquipFreeGachaInfo : public Popup {
public:
    /// _onFinish runs after a summon was granted.
    void Show(eSummonGroup _summonGroup, Action _onFinish);
    void ClickNext() override;

    /// The icons are those of the five weapons, or none.
    static void GreyLockedWeapons(const Children<Node>& _icons);

private:
    Child<Text> m_TextMsg{this, "Message"};
    Children<Node> m_weaponIcons{this, "Weapon"};
    Child<Node> m_ringIcon{this, "Ring"};
    Child<Text> m_TextType{this, "Kinds"};
    Child<Text> m_TextLv{this, "Level"};
    Child<Text> m_TextGainCount{this, "Gain"};
    eSummonGroup m_eSummonGroup = eSummonGroup::none;
    Action m_onFinish;
};

} // namespace Kel
