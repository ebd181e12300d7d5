#pragma once

#include "game/online/mail/PostItem.h"
#include "game/ui/lists/UIVScroll.h"
#include "game/ui/popups/Popup.h"

namespace Kel {

/// The mail that was fetched last, oldest first.
class PopupMailbox : public Popup {
public:
    /// Fetches the mail behind the busy indicator, then opens.
    static void CheckShow();

    void Show() override;
    void Refresh();
    void RefreshTimer();
    /// By position, from 1.
    void ClickReceive(int _id);
    void ClickReceiveAll();

private:
    void OnLoad(const Element& _element) override;
    /// Not bound to the popup: what the server has handed out is granted whatever has become of it.
    Callback<void(const std::vector<ItemData>&)> MakeGrant();

    Child<UIVScroll> m_UIVScroll{this, "List"};
    Child<Node> m_buttonReceiveAllLock{this, "ClaimAllCover"};
    std::vector<PostItem> m_PostItems;
};

} // namespace Kel
