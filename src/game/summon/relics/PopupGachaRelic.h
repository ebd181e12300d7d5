#pragma once

#include "game/summon/CardTable.h"
#include "game/summon/ShopGachaButton.h"
#include "game/ui/panels/UITextInfoBox.h"
#include "game/ui/popups/Popup.h"

namespace Kel {

/// Grants and reveals a relic summon. It cannot be left during the reveal.
class PopupGachaRelic : public Popup {
public:
    /// Takes the price. False, with the player told why, when it is short or every relic is at its top level.
    static bool Pay(int _cnt);

    /// The caller has paid.
    void Show(int _cnt);
    void ClickGacha(int _cnt);
    void ClickBack() override;

private:
    void OnLoad(const Element& _element) override;
    Sequence ProcessUpdate(int _cnt);

    Child<CardTable> m_Cards{this, "Cards"};
    Child<Node> m_buttonGroup{this, "Buttons"};
    Child<ShopGachaButton> m_ButtonAgain{this, "Again"};
    Child<UITextInfoBox> m_InfoBox{this, "Info"};
};

} // namespace Kel
