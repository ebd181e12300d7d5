#pragma once

#include "engine/ui/ScrollView.h"
#include "game/ui/lists/UIScrollItem.h"

namespace Kel {

/// What the three lists share. Items stand in lines across the scrolling direction, and a pool of copies of the row
/// template shows a run of those lines. The owner fills a row whenever the list hands it one.
class UIScrollList : public OBJ {
public:
    using RowCallback = Callback<void(UIScrollItem&)>;

    /// Extra length at the end of the content.
    float AddContentSize = 0;

    void SetMaxCnt(int _maxCnt);
    void SetOnRefresh(RowCallback _onRefresh) { m_onRefreshCallback = std::move(_onRefresh); }
    /// Fills the rows again, as they stand.
    void RefreshItems();

    /// The rows that show an item, in display order.
    template <class Row = UIScrollItem>
    std::vector<Row*> GetItems() const
    {
        std::vector<Row*> rows;
        for (UIScrollItem* item : m_items)
            if (item->IDX < m_maxCnt)
                rows.push_back(&dynamic_cast<Row&>(*item));
        return rows;
    }

    /// The row whose ID is that, or null when none shows it.
    template <class Row>
    Row* FindItem(int _id) const
    {
        for (Row* row : GetItems<Row>())
            if (row->ID == _id)
                return row;
        return nullptr;
    }

    /// Positive down a vertical list and negative along a horizontal one; held within the content.
    void SetContentPos(float _position);
    float GetContentPos() const;
    void StopMovement();

    float GetItemOffsetX() const { return GetPitch().x; }
    float GetItemOffsetY() const { return GetPitch().y; }

protected:
    void OnLoad(const Element& _element) override;

    template <class Row>
    static RowCallback ForRows(Callback<void(Row&)> _onRefresh)
    {
        return [_onRefresh](UIScrollItem& _item) { _onRefresh(dynamic_cast<Row&>(_item)); };
    }

    /// Takes a new count and callback and fills every row, keeping the position as far as it can.
    void Setup(int _maxCnt, RowCallback _onRefresh);
    int CountPerLine() const;
    int CountLines() const { return (m_maxCnt + CountPerLine() - 1) / CountPerLine(); }
    float GetContentLength() const;
    /// How far the content can scroll.
    float GetScrollRange() const;

    /// Called after the rows were laid out again or recycled.
    Action m_onScrollFinish;

private:
    /// Whether the pool holds only enough lines to fill the view, and not all of them.
    virtual bool IsRecycling() const { return true; }

    void OnUpdate() override;
    void ScrollValueChange();
    /// The axis along which the list scrolls.
    int Along() const;
    /// The size of a row as laid out: the template's, or narrower where "narrowest" lets one more column in.
    Vec2 GetCellSize() const;
    Vec2 GetPitch() const;
    void GrowPool();
    /// Gives the pool the run of items that the position shows. False when no row had to change.
    bool ResetItemPos(bool _refreshAll);
    void Bind(UIScrollItem& _item, int _index);

    Child<ScrollView> m_scrollRect{this, "."};
    Child<Node> m_emptyObj{this, "Empty", OPTIONAL};
    Ref<Node> m_itemTemplate;
    /// In display order.
    std::vector<Ref<UIScrollItem>> m_items;
    RowCallback m_onRefreshCallback;
    int m_maxCnt = 0;
    /// Items in a line; 0 for as many as fit.
    int m_perLine = 1;
    Vec2 m_gap;
    /// With as many columns as fit, the width down to which a row may narrow so that one more fits; 0 keeps the
    /// template's width and spreads the rows instead.
    float m_narrowest = 0;
    /// Room before the first line and after the last, inside the clip, for what the rows draw beyond their edges.
    float m_inset = 0;
    Vec2 m_laidOutSize;
    bool m_isAutoAlignCenter = false;
};

} // namespace Kel
