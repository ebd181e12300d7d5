#pragma once

#include "game/online/mail/PostItem.h"
#include "game/ui/lists/UIScrollItem.h"
#include "game/ui/widgets/ItemCard.h"

namespace Kel {

/// A mail with its first item and the time that is left to receive it.
class ScrollItemMailbox : public UIScrollItem {
public:
    void Set(int _id, const PostItem& _postItem, Callback<void(int)> _clickReceive);
    void RefreshExpirationDate();
    void ClickReceive() { m_onClickReceive(ID); }

private:
    void OnLoad(const Element& _element) override;

    Child<ItemCard> m_ItemCard{this, "Card"};
    Child<Text> m_TextTitle{this, "Subject"};
    Child<Text> m_TextMsg{this, "Message"};
    Child<Text> m_TextSender{this, "Sender"};
    Child<Text> m_TextTime{this, "Time"};
    /// Receivable, and expired.
    Children<Node> m_buttonStatus{this, "Status"};
    DateTime m_ExpirationDate;
    Callback<void(int)> m_onClickReceive;
};

} // namespace Kel
