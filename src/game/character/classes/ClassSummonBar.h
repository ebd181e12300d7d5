#pragma once

#include "game/summon/ShopGachaButton.h"
#include "game/summon/levels/SummonLvGauge.h"

namespace Kel {

/// The summon level, the bonus and the buttons of the class summon: the piece <class-summon>.
class ClassSummonBar : public OBJ {
public:
    /// Is given the classes of each summon that was bought here.
    Callback<void(std::vector<int>)> OnSummoned;

    void Refresh();
    /// The gauge stays.
    void SetButtonsShown(bool _isShown) { m_buttonGroup->SetActive(_isShown); }
    bool AreButtonsShown() const { return m_buttonGroup->IsActiveSelf(); }

private:
    void OnLoad(const Element& _element) override;
    void OnCreate() override;
    void ClickSummon(int _cnt);

    Child<SummonLvGauge> m_SummonLvGauge{this, "SummonLevel"};
    Child<Node> m_buttonGroup{this, "Buttons"};
    Child<ShopGachaButton> m_ShopGachaButton1{this, "One", OPTIONAL};
    Child<ShopGachaButton> m_ShopGachaButton11{this, "Eleven"};
    Child<Text> m_TextBonus{this, "Bonus"};
};

} // namespace Kel
