/*
 * Lists blocked nicknames with an unblock button on each row. Rows are filled from the popup's own
 * list and hand back only their index, so ClickUnblock finds the name by position and must set the
 * rows again after a removal.
 */
#include "game/online/chat/PopupChatBlockList.h"

#include "engine/ui/Text.h"
#include "game/online/chat/ChatMgr.h"
#include "game/online/profiles/Untrusted.h"

namespace Kel {

namespace {

class ScrollItemChatBlockUser : public UIScrollItem {
public:
    void Set(const std::string& _nick, Callback<void(int)> _onClick)
    {
        m_TextNick->SetPlain(ToOneLine(_nick));
        m_onClick = std::move(_onClick);
    }

private:
    void OnLoad(const Element&) override
    {
        // Bound once at load; m_onClick and IDX are read at the click, so a later Set takes effect
        // without binding again.
        OnClick("Unblock", {this, [this] { m_onClick(IDX); }});
    }

    Child<Text> m_TextNick{this, "Nickname"};
    Callback<void(int)> m_onClick;
};

} // namespace

KEL_COMPONENT(PopupChatBlockList)
KEL_COMPONENT(ScrollItemChatBlockUser)

void PopupChatBlockList::Show(std::vector<std::string> _blockList)
{
    Popup::Show(true, nullptr);
    m_BlockUsers = std::move(_blockList);
    InitScroll();
}

void PopupChatBlockList::InitScroll()
{
    const auto setRow = [this](ScrollItemChatBlockUser& _row) {
        _row.Set(m_BlockUsers.at(_row.IDX), {this, &PopupChatBlockList::ClickUnblock});
    };
    m_UIVScroll->Set<ScrollItemChatBlockUser>(static_cast<int>(m_BlockUsers.size()), {this, setRow});
}

void PopupChatBlockList::ClickUnblock(int _idx)
{
    // If the unblock is refused, the name and its row stay.
    if (!ChatMgr::Instance->UnBlockUser(m_BlockUsers.at(_idx)))
        return;
    m_BlockUsers.erase(m_BlockUsers.begin() + _idx);
    m_BlockUsers.empty() ? Hide() : InitScroll();
}

} // namespace Kel
