#pragma once

#include "engine/ui/ScrollView.h"
#include "game/online/chat/ChatMgr.h"
#include "game/online/chat/ScrollItemChat.h"

namespace Kel {

/// The bubbles of one tab, oldest first.
class ChatScrollRect : public OBJ {
public:
    /// Scrolls to the end for the player's own line, and for another's while the end is in view.
    void Add(const ChatMgr::ChatItem& _item);
    void Refresh(const std::vector<ChatMgr::ChatItem>& _items);
    void RefreshItems(const std::string& _nickname);

private:
    void Append(const ChatMgr::ChatItem& _item);
    void RemoveOldest();
    void ScrollToEnd();

    Child<ScrollView> m_ScrollRect{this, "."};
    Child<Node> m_templateOther{this, "OtherLine"};
    Child<Node> m_templateMy{this, "MyLine"};
    /// Stands in the empty tab until the first line.
    Child<Node> m_quiet{this, "Quiet"};
    std::vector<Ref<ScrollItemChat>> m_ScrollItemChats;
    /// Gives each bubble a name of its own.
    int m_lineCount = 0;
};

} // namespace Kel
