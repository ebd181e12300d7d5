#pragma once

#include "game/online/chat/PlayerBadge.h"

namespace Kel {

/// One line of the chat in a bubble, which its layout fits to the text. A tap on the portrait opens the sender's card.
class ScrollItemChat : public OBJ {
public:
    std::string NickName;

    void Set(const std::string& _nickname, std::string_view _msg);
    /// Takes what has since been read of the sender.
    void Refresh() { m_badge->Set(NickName); }
    void ClickPortrait();

private:
    void OnLoad(const Element& _element) override;

    Child<PlayerBadge> m_badge{this, "."};
    Child<Text> m_TextMsg{this, "Message"};
};

} // namespace Kel
