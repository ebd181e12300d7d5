#pragma once

#include "game/data/ItemData.h"
#include "game/ui/lists/UIVScroll.h"
#include "game/ui/popups/Popup.h"
#include "game/ui/widgets/UIGauge.h"

namespace Kel {

/// The attendance calendar and the login streak. Its first showing of a day grants that day's rewards.
class PopupAttendance : public Popup {
public:
    static inline Ref<PopupAttendance> Instance;

    void Show(Action _onClose) override;
    /// Does nothing until the day's rewards have been granted.
    void ClickBack() override;

private:
    void OnCreate() override;
    Sequence ProcessReward(std::vector<ItemData> _rewards);

    Child<UIVScrollFixed> m_listNormal{this, "Calendar"};
    Child<UIVScrollFixed> m_listContinuous{this, "Streak"};
    Child<UIGauge> m_gaugeContinuous{this, "StreakGauge"};
    Child<Node> m_buttonOK{this, "OK"};
};

} // namespace Kel
