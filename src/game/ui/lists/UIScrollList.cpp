/*
 * Lays out a long list with a small pool of row copies. Setup stores the callback, sizes the
 * content, grows the pool and then has ResetItemPos give each pooled row an index, which Bind
 * turns into a position and a call to the owner. Scrolling enters at ScrollValueChange and rebinds
 * just the rows whose index changed. All geometry comes from CountPerLine, GetCellSize and
 * GetPitch, so the content length and the row positions agree.
 */
#include "game/ui/lists/UIScrollList.h"

#include "engine/core/Element.h"
#include "engine/ui/ScrollView.h"

namespace Kel {

KEL_COMPONENT(UIScrollItem)

void UIScrollList::OnLoad(const Element& _element)
{
    // One item per line unless the layout says otherwise; an explicit 0 means as many as fit.
    m_perLine = _element.GetInt(m_scrollRect->IsVertical() ? "columns" : "rows", 1);
    m_gap = _element.GetVec2("gap");
    m_narrowest = _element.GetFloat("narrowest");
    m_isAutoAlignCenter = _element.GetBool("center");
    AddContentSize = _element.GetFloat("extra");
    m_inset = _element.GetFloat("inset");

    const UIScrollItem* row = m_scrollRect->GetContent().GetComponentInChildren<UIScrollItem>();
    // Line positions and the pool size are computed from the template's length, which a row
    // stretching along the scrolling axis would not have.
    if (!row || row->GetNode().Stretches(Along()))
        _element.Fail("expected a row inside, of a class derived from UIScrollItem and with a fixed length");
    m_itemTemplate = &row->GetNode();
    m_itemTemplate->SetActive(false);
    m_scrollRect->Scrolled.Add({this, &UIScrollList::ScrollValueChange});
}

void UIScrollList::OnUpdate()
{
    // A panel that expands, or a window that is resized, has room for other rows.
    if (m_maxCnt > 0 && GetNode().GetSize() != m_laidOutSize)
        Setup(m_maxCnt, m_onRefreshCallback);
}

int UIScrollList::Along() const
{
    // Indexes a Vec2: 1 is y, 0 is x. The axis across the list is therefore 1 minus this.
    return m_scrollRect->IsVertical() ? 1 : 0;
}

int UIScrollList::CountPerLine() const
{
    const int across = 1 - Along();
    if (m_perLine > 0)
        return m_perLine;
    const float room = GetNode().GetSize()[across];
    if (m_narrowest > 0) {
        const float narrowest = std::min(m_narrowest, m_itemTemplate->GetSize()[across]);
        // n cells have only n - 1 gaps, so one gap is added to the room: a width of 320 with gap
        // 10 and narrowest 100 gives 330 / 110 = 3 columns. At least one is returned, as callers
        // divide by it.
        return std::max(1, static_cast<int>((room + m_gap[across]) / (narrowest + m_gap[across])));
    }
    return std::max(1, static_cast<int>(room / m_itemTemplate->GetSize()[across]));
}

Vec2 UIScrollList::GetCellSize() const
{
    Vec2 size = m_itemTemplate->GetSize();
    if (m_perLine > 0 || m_narrowest <= 0)
        return size;
    const int across = 1 - Along();
    const auto count = static_cast<float>(CountPerLine());
    // Continuing with a width of 320, 3 columns and gap 10, each gets (320 - 20) / 3 = 100.
    const float shared = (GetNode().GetSize()[across] - m_gap[across] * (count - 1)) / count;
    // Never wider than the template, and never below the narrowest width even if a single column
    // then overflows the view.
    size[across] = std::max(std::min(size[across], shared), std::min(m_narrowest, size[across]));
    return size;
}

Vec2 UIScrollList::GetPitch() const
{
    const Vec2 size = GetCellSize();
    Vec2 pitch = size + m_gap;
    if (m_perLine <= 0 && m_narrowest <= 0) {
        const int across = 1 - Along();
        const auto count = static_cast<float>(CountPerLine());
        // Spreads the spare room evenly, edges included, in place of the gap: three rows of 100 in
        // a width of 320 leave 20 for four spaces of 5, so the pitch is 105.
        pitch[across] = size[across] + (GetNode().GetSize()[across] - size[across] * count) / (count + 1);
    }
    return pitch;
}

float UIScrollList::GetContentLength() const
{
    const float lines = static_cast<float>(CountLines()) * GetPitch()[Along()];
    // The last line has no gap after it: 4 lines at pitch 60 with gap 10 take 230. The lower bound
    // keeps an empty list from getting a negative length.
    return std::max(0.0f, lines - m_gap[Along()]) + AddContentSize + 2 * m_inset;
}

float UIScrollList::GetScrollRange() const
{
    return std::max(0.0f, GetContentLength() - GetNode().GetSize()[Along()]);
}

float UIScrollList::GetContentPos() const
{
    return m_scrollRect->GetContentPosition();
}

void UIScrollList::StopMovement()
{
    m_scrollRect->StopMovement();
}

void UIScrollList::SetMaxCnt(int _maxCnt)
{
    m_maxCnt = std::max(0, _maxCnt);
    // OnUpdate compares with this size, so each resize causes one new layout and not one every
    // frame.
    m_laidOutSize = GetNode().GetSize();
    if (m_emptyObj)
        m_emptyObj->SetActive(m_maxCnt == 0);

    Node& content = m_scrollRect->GetContent();
    m_scrollRect->IsVertical() ? content.SetHeight(GetContentLength()) : content.SetWidth(GetContentLength());
    m_scrollRect->SetEnabled(GetScrollRange() > 0);
    // Hides rows past the new count at once; fresh copies with INT32_MAX count as past it too.
    for (UIScrollItem* item : m_items)
        item->SetActive(item->IDX < m_maxCnt);
}

void UIScrollList::Setup(int _maxCnt, RowCallback _onRefresh)
{
    // The order matters: the count fixes the content length, which limits the position, and the
    // pool must be large enough before ResetItemPos hands out indices.
    SetOnRefresh(std::move(_onRefresh));
    SetMaxCnt(_maxCnt);
    GrowPool();

    // Horizontal positions are negative, so the sums use a positive offset and the sign is put
    // back at the end.
    const float sign = m_scrollRect->IsVertical() ? 1 : -1;
    const float spare = GetNode().GetSize()[Along()] - GetContentLength();
    const float offset = std::clamp(GetContentPos() * sign, 0.0f, GetScrollRange());
    // A centred list that fits is shifted by half the spare room: a view of 300 with content of
    // 200 gives -50 when vertical, which moves the rows down.
    m_scrollRect->SetContentPosition((m_isAutoAlignCenter && spare > 0 ? -spare / 2 : offset) * sign);
    ResetItemPos(true);
    m_onScrollFinish();
}

void UIScrollList::RefreshItems()
{
    ResetItemPos(true);
}

void UIScrollList::SetContentPos(float _position)
{
    // A list that fits has only the one position that Setup gave it.
    if (const float end = m_scrollRect->GetEndPosition(); end != 0)
        m_scrollRect->SetContentPosition(std::clamp(_position, std::min(0.0f, end), std::max(0.0f, end)));
    StopMovement();
    ResetItemPos(false);
    // Reported even if no row changed, unlike in ScrollValueChange.
    m_onScrollFinish();
}

void UIScrollList::ScrollValueChange()
{
    if (ResetItemPos(false))
        m_onScrollFinish();
}

void UIScrollList::GrowPool()
{
    // The extra line covers a view that starts partway through one: a view of 280 at pitch 70
    // holds 4 whole lines but touches 5 while scrolled between them.
    const int linesInView = static_cast<int>(std::ceil(GetNode().GetSize()[Along()] / GetPitch()[Along()])) + 1;
    const int wanted = IsRecycling() ? std::min(m_maxCnt, linesInView * CountPerLine()) : m_maxCnt;
    while (std::ssize(m_items) < wanted) {
        UIScrollItem& item = m_itemTemplate->Clone().As<UIScrollItem>();
        // Marks a copy that shows nothing yet; a real index such as 0 would make ResetItemPos skip
        // it as already bound.
        item.IDX = INT32_MAX;
        m_items.emplace_back(&item);
    }
}

bool UIScrollList::ResetItemPos(bool _refreshAll)
{
    if (m_items.empty())
        return false;
    // The lower bound covers the inset and the negative position of a centred list.
    const float offset = std::max(0.0f, (m_scrollRect->IsVertical() ? GetContentPos() : -GetContentPos()) - m_inset);
    // An offset of 130 at pitch 60 with 3 per line skips 2 whole lines, so the run starts at item
    // 6.
    const int firstInView = static_cast<int>(offset / GetPitch()[Along()]) * CountPerLine();
    const int poolSize = static_cast<int>(m_items.size());
    // Held back so the pool does not run past the end. This may start the run in the middle of a
    // line, which is fine because Bind places each row by its index alone.
    const int first = std::min(firstInView, std::max(0, m_maxCnt - poolSize));

    // Turning the pool round lets every row that stays in the run keep its item.
    if (m_items.front()->IDX != INT32_MAX) {
        // With a pool of 6 showing 4 to 9 and a new first of 6, the shift is 2: rows 6 to 9 move
        // to the front, and only the old 4 and 5 are rebound, as 10 and 11. Adding poolSize makes
        // the remainder positive when scrolling back.
        const int shift = ((first - m_items.front()->IDX) % poolSize + poolSize) % poolSize;
        std::rotate(m_items.begin(), m_items.begin() + shift, m_items.end());
    }

    bool hasChanged = false;
    int index = first;
    // Loops over a copy, because the owner's callback may call Setup and grow m_items, which would
    // invalidate the iteration.
    for (const Ref<UIScrollItem>& item : std::vector(m_items)) {
        if (item && (_refreshAll || item->IDX != index)) {
            Bind(*item, index);
            hasChanged = true;
        }
        ++index;
    }
    return hasChanged;
}

void UIScrollList::Bind(UIScrollItem& _item, int _index)
{
    const int along = Along();
    const int across = 1 - along;
    const int perLine = CountPerLine();
    // Centring counts only the items present if they do not fill one line: 2 items in 3 columns
    // stand half a pitch left and right of the middle.
    const int inLine = m_isAutoAlignCenter ? std::clamp(m_maxCnt, 1, perLine) : perLine;

    // The centre of the cell, rightwards and downwards from the middle of the content's leading edge.
    Vec2 center;
    center[along] =
        m_inset + static_cast<float>(_index / perLine) * GetPitch()[along] + m_itemTemplate->GetSize()[along] / 2;
    center[across] = (static_cast<float>(_index % perLine) - static_cast<float>(inLine - 1) / 2) * GetPitch()[across];

    Node& node = _item.GetNode();
    if (m_narrowest > 0 && !node.Stretches(across)) {
        Vec2 size = node.GetSize();
        size[across] = GetCellSize()[across];
        node.SetSize(size);
    }
    Vec2 anchorMin{0, 1};
    Vec2 anchorMax{0, 1};
    // Across the list a stretching row spans from 0 to 1 and any other hangs from the middle;
    // along it both anchors stay at the leading edge.
    anchorMin[across] = node.Stretches(across) ? 0 : 0.5f;
    anchorMax[across] = 1 - anchorMin[across];
    node.SetAnchors(anchorMin, anchorMax);
    node.SetPosition({center.x, -center.y});
    node.SetName(m_itemTemplate->GetName() + std::to_string(_index + 1));

    // Set before the callback, which reads IDX to know what to fill in.
    _item.IDX = _index;
    _item.SetActive(_index < m_maxCnt);
    if (_index < m_maxCnt)
        Guarded([&] { m_onRefreshCallback(_item); });
}

} // namespace Kel
