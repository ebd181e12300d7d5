#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/equipment/gear/MergeRun.h"
#include "game/ui/buttons/UIButtonToggle.h"
#include "game/ui/popups/Popup.h"

namespace Kel {

/// Merges everything of one kind in a tap, over all ranks or over those that are ticked. The profile keeps the ticks.
class PopupMerge : public Popup {
public:
    /// The callback runs after every tap on a merge button.
    void Show(eMergeType _type, Action _onMerge);

private:
    void OnLoad(const Element& _element) override;
    std::vector<bool>& GetTicks() const;
    MergeRun::Ranks GetTickedRanks() const;
    void SetToggle(int _idx);
    void Refresh();
    void ClickMergeSelect() { Merge(GetTickedRanks()); }
    void ClickMergeAll() { Merge(MergeRun::ALL_RANKS); }
    void Merge(const MergeRun::Ranks& _ranks);

    Child<Text> m_TextTitle{this, "Title"};
    Children<UIButtonToggle> m_UIButtonToggles{this, "Rank"};
    Child<Button> m_buttonSelected{this, "MergeSelected"};
    Child<Button> m_buttonAll{this, "MergeAll"};
    eMergeType m_eMergeType = eMergeType::none;
    Action m_onMerge;
};

} // namespace Kel
