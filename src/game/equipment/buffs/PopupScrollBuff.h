#pragma once

#include "game/dungeons/hub/UnlockCondition.h"
#include "game/equipment/buffs/ScrollItemScrollBuff.h"
#include "game/ui/popups/Popup.h"

namespace Kel {

/// The three scrolls, to read and to level.
class PopupScrollBuff : public Popup {
public:
    void Show() override;

private:
    void OnStart() override;
    void Refresh();

    Children<ScrollItemScrollBuff> m_rows{this, "Scroll"};
    /// The title: the scroll beside the words.
    Child<UnlockCondition> m_UnlockCondition{this, "TitleCondition"};
};

} // namespace Kel
