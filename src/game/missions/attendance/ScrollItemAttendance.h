#pragma once

#include "game/ui/lists/UIScrollItem.h"
#include "game/ui/widgets/ItemCard.h"

namespace Kel {

/// The reward of one day, ticked once it has been taken.
class ScrollItemAttendance : public UIScrollItem {
public:
    void Set(int _id);
    void Refresh();

private:
    Child<Text> m_TextTitle{this, "DayTitle"};
    Child<ItemCard> m_ItemCard{this, "Card"};
    Child<Node> m_checkMark{this, "Check"};
};

} // namespace Kel
