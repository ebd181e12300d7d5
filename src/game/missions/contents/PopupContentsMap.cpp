/*
 * Picks the rows that pay diamonds, in table order, and hands them to a scroll list whose cells
 * fill themselves by content type.
 */
#include "game/missions/contents/PopupContentsMap.h"

#include "game/missions/contents/ContentsMap.h"
#include "game/missions/contents/ScrollItemContentsMap.h"

namespace Kel {

KEL_COMPONENT(PopupContentsMap)

void PopupContentsMap::Show()
{
    Popup::Show(true, nullptr);

    std::vector<eContentsType> contents;
    for (const ContentsMap::Book& book : ContentsMap::GetBooks())
        if (book.reward_dia > 0)
            contents.push_back(book.contentsType);

    const int count = static_cast<int>(contents.size());
    // The captures are copies, so the callback does not depend on the locals of Show.
    m_UIVScroll->Set<ScrollItemContentsMap>(count, [contents, count](ScrollItemContentsMap& _cell) {
        const int i = _cell.IDX;
        _cell.Set(contents.at(i));
        _cell.ShowLine(i % 2 == 0 && i < count - 1, i + 2 < count - 1);
    });
}

} // namespace Kel
