/*
 * Declares a list row that keeps its trial's level and a callback, and hands the one to the other
 * on a tap.
 */
#pragma once

#include "game/ui/lists/UIScrollItem.h"
#include "game/ui/widgets/GoodsCounter.h"

namespace Kel {

/// One trial. It opens when the one before has been passed.
class ScrollItemTraining : public UIScrollItem {
public:
    void Set(int _id, Callback<void(int)> _onStart);
    void ClickStart() { m_onStart(ID); }

private:
    // The values pick the child of m_groupStatus to show, so their order must match the layout's.
    enum class eStatus { locked, open, done };

    void OnLoad(const Element& _element) override;
    eStatus GetStatus() const;

    Child<Text> m_TextName{this, "Name"};
    Child<GoodsCounter> m_GoodsCounter{this, "Reward"};
    Child<Text> m_TextDesc{this, "Task"};
    Child<Text> m_TextGoal{this, "Goal"};
    Children<Node> m_groupStatus{this, "Status"};
    Callback<void(int)> m_onStart;
};

} // namespace Kel
