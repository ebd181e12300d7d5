#pragma once

#include "game/ui/lists/UIScrollList.h"

namespace Kel {

/// A vertical list or grid that keeps only the rows in view: the tag <list>.
///
///     m_List->Set<ScrollItemMail>(count, {this, &PopupMail::RefreshRow});
class UIVScroll : public UIScrollList {
public:
    /// Keeps the scroll position. _onFinish is called after each time that rows were filled.
    template <class Row>
    void Set(int _maxCnt, Callback<void(Row&)> _onRefresh, Action _onFinish = nullptr)
    {
        SetOnScrollFinish(std::move(_onFinish));
        Setup(_maxCnt, ForRows(std::move(_onRefresh)));
    }
    void SetOnScrollFinish(Action _onFinish) { m_onScrollFinish = std::move(_onFinish); }

    int GetColumnCount() const { return CountPerLine(); }
    float GetContentHeight() const { return GetContentLength(); }
    float GetScrollMaxY() const { return GetScrollRange(); }
};

/// A vertical list or grid with an object for every item, for short lists: the tag <fixed-list>.
class UIVScrollFixed : public UIVScroll {
public:
    /// Scrolls to the top.
    template <class Row>
    void Set(int _maxCnt, Callback<void(Row&)> _onRefresh)
    {
        UIVScroll::Set(_maxCnt, std::move(_onRefresh));
        SetContentPos(0);
    }

private:
    bool IsRecycling() const override { return false; }
};

} // namespace Kel
