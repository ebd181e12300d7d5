#pragma once

#include "game/ui/lists/UIScrollList.h"

namespace Kel {

/// A horizontal list, numbered column by column, that keeps only the columns in view: the tag <strip>.
class UIHScroll : public UIScrollList {
public:
    /// Keeps the scroll position.
    template <class Row>
    void Set(int _maxCnt, Callback<void(Row&)> _onRefresh)
    {
        Setup(_maxCnt, ForRows(std::move(_onRefresh)));
    }

    float GetContentWidth() const { return GetContentLength(); }
    float GetScrollMinX() const { return -GetScrollRange(); }
};

} // namespace Kel
