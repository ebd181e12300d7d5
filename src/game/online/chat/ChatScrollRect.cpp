/*
 * Builds one tab's chat as clones of two template rows, one for the player's own lines and one for
 * other players'. Add and Refresh both go through Append, which puts rows at the back of the
 * vector, while RemoveOldest takes them from the front. The vector therefore stays in order of
 * arrival.
 */
#include "game/online/chat/ChatScrollRect.h"

#include "game/data/User.h"

namespace Kel {

KEL_COMPONENT(ChatScrollRect)

namespace {

/// How far from the end the list still counts as showing it.
constexpr float END_TOLERANCE = 20;

bool IsOwn(const ChatMgr::ChatItem& _item)
{
    return _item.Nickname == User::Instance().nickname;
}

} // namespace

void ChatScrollRect::Add(const ChatMgr::ChatItem& _item)
{
    // Read before the append, because a new row can move the end. With the end at 500, position
    // 480 counts as showing it and 479 does not.
    const bool showsEnd = m_ScrollRect->GetContentPosition() >= m_ScrollRect->GetEndPosition() - END_TOLERANCE;
    Append(_item);
    if (showsEnd || IsOwn(_item))
        ScrollToEnd();
}

void ChatScrollRect::Refresh(const std::vector<ChatMgr::ChatItem>& _items)
{
    while (!m_ScrollItemChats.empty())
        RemoveOldest();
    m_lineCount = 0;
    m_quiet->SetActive(true);
    for (const ChatMgr::ChatItem& item : _items)
        Append(item);
    ScrollToEnd();
}

void ChatScrollRect::RefreshItems(const std::string& _nickname)
{
    for (ScrollItemChat* row : m_ScrollItemChats)
        if (row->NickName == _nickname)
            row->Refresh();
}

void ChatScrollRect::Append(const ChatMgr::ChatItem& _item)
{
    // Refreshing with more items than the limit leaves the last ones.
    if (m_ScrollItemChats.size() >= ChatMgr::MAX_CHAT_MSG_CNT)
        RemoveOldest();

    m_quiet->SetActive(false);
    Node& row = (IsOwn(_item) ? m_templateMy : m_templateOther)->Clone();
    row.SetName("Line" + std::to_string(++m_lineCount));
    row.SetActive(true);
    m_ScrollItemChats.emplace_back(&row.As<ScrollItemChat>())->Set(_item.Nickname, _item.Contents);
}

void ChatScrollRect::RemoveOldest()
{
    // The node goes first, while the vector still holds the reference to it.
    m_ScrollItemChats.front()->GetNode().DestroyNow();
    m_ScrollItemChats.erase(m_ScrollItemChats.begin());
}

void ChatScrollRect::ScrollToEnd()
{
    m_ScrollRect->StopMovement();
    m_ScrollRect->SetContentPosition(m_ScrollRect->GetEndPosition());
}

} // namespace Kel
