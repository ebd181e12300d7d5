#pragma once

#include "engine/ui/Button.h"
#include "game/dungeons/hub/UnlockCondition.h"
#include "game/ui/lists/UIVScroll.h"

namespace Kel {

/// A row of a ladder: the piece <floor-row>.
class ScrollItemDungeonFloor : public UIScrollItem {
public:
    /// Open up to the floor after the best cleared one. The callback gets the floor.
    void Set(int _floor, int _clearId, Callback<void(int)> _onClick);

    void SetActivate(bool _b);
    void SetClear(bool _b) { m_clearObj->SetActive(_b); }
    void SetButtonEnable(bool _b) { m_Button->SetInteractable(_b); }
    void SetTextUnlock(std::string_view _text) { m_UnlockCondition->SetText(_text); }

    /// Brings the first row not yet done, from 1, into view with a few before it; the last row when all _count are
    /// done.
    static void ScrollTo(UIVScroll& _list, int _first, int _count);

protected:
    void OnLoad(const Element& _element) override;

    Child<Text> m_TextFloor{this, "Floor"};

private:
    Child<Button> m_Button{this, "Enter"};
    Child<UnlockCondition> m_UnlockCondition{this, "Lock"};
    Child<Node> m_clearObj{this, "Cleared"};
    Child<Node> m_currentObj{this, "Current"};
    Callback<void(int)> m_onClick;
};

} // namespace Kel
