#pragma once

#include "engine/animation/Figure.h"
#include "game/ui/popups/Popup.h"
#include "game/ui/widgets/GoodsCounter.h"

namespace Kel {

/// Grants the rewards of a won ambush, and offers the next one.
class PopupHeroAttackSuccess : public Popup {
public:
    void Show(int _id);
    void ClickNext() override;

private:
    Child<Figure> m_Hero{this, "Hero"};
    Child<Node> m_capturedObj{this, "Captured"};
    Child<GoodsCounter> m_Dia{this, "Dia"};
    Child<GoodsCounter> m_Ruby{this, "Ruby"};
    Child<Node> m_ButtonNext{this, "Next"};
    int m_ID = 0;
};

} // namespace Kel
