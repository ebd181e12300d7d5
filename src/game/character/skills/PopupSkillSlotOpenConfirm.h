#pragma once

#include "game/ui/popups/Popup.h"
#include "game/ui/widgets/GoodsCounter.h"

namespace Kel {

/// Opens a passive slot before its level, for ruby.
class PopupSkillSlotOpenConfirm : public Popup {
public:
    int Slot = 0;

    void Show(int _slot);
    void ClickNext() override;

private:
    Child<Text> m_TextMsg{this, "Message"};
    Child<GoodsCounter> m_GoodsCounter{this, "Price"};
};

} // namespace Kel
