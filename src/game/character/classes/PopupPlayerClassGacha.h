#pragma once

#include "game/character/classes/ClassSummonBar.h"
#include "game/ui/popups/Popup.h"

namespace Kel {

/// Where classes are summoned.
class PopupPlayerClassGacha : public Popup {
public:
    /// _onRefresh runs when the collection may have grown.
    void Show(Action _onRefresh, Action _onClose);
    void Refresh();
    void ClickInfo();

private:
    void OnLoad(const Element& _element) override;
    void OnDestroy() override;
    void Reveal(std::vector<int> _ids);

    Child<ClassSummonBar> m_bar{this, "Bar"};
    Action m_onRefresh;
};

} // namespace Kel
