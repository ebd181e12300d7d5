#pragma once

#include "game/ui/popups/StandInPopup.h"
#include "game/ui/widgets/UIGauge.h"
#include "services/platform/AdNetwork.h"

namespace Kel {

/// Stands in for a rewarded video: a few seconds that earn the reward unless they are cut short.
class PopupStandInVideo : public StandInPopup {
public:
    void Show(Callback<void(eAdEvent)> _onEvent);

private:
    Sequence ProcessPlay(Callback<void(eAdEvent)> _onEvent);

    Child<UIGauge> m_Gauge{this, "Progress"};
    Child<Node> m_skipObj{this, "Skip"};
    Child<Node> m_collectObj{this, "Collect"};
};

} // namespace Kel
