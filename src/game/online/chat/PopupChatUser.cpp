/*
 * Shows one player's badge and equipment and can block that player. Show stores the nickname for
 * ClickBlock, which leaves the closing to the callback it passes to BlockUser.
 */
#include "game/online/chat/PopupChatUser.h"

#include "game/data/User.h"
#include "game/equipment/gear/Equip.h"
#include "game/online/chat/ChatMgr.h"
#include "game/online/profiles/NetPlayerInfo.h"

namespace Kel {

KEL_COMPONENT(PopupChatUser)

void PopupChatUser::OnLoad(const Element& _element)
{
    Popup::OnLoad(_element);
    OnClick("Block", &PopupChatUser::ClickBlock);
}

void PopupChatUser::Show(const std::string& _nick)
{
    Popup::Show(true, nullptr);
    m_Nickname = _nick;
    m_badge->Set(_nick);
    m_block->SetActive(_nick != User::Instance().nickname);

    std::vector<NetPlayerInfo::EquipInfo> equips = NetPlayerInfo::GetData(_nick).equips;
    // One entry per card: a short list is filled up with default entries and a long one is cut, so
    // equips[i] stays in range below.
    equips.resize(m_EquipCards.size());
    for (int i = 0; i < m_EquipCards.size(); ++i) {
        const bool isKnown = Equip::GetBooks().Contains(equips[i].id);
        m_EquipCards[i]->SetActive(isKnown);
        if (isKnown)
            m_EquipCards[i]->Set(equips[i].id, equips[i].lv);
    }
}

void PopupChatUser::ClickBlock()
{
    ChatMgr::Instance->BlockUser(m_Nickname, {this, [this] { Hide(); }});
}

} // namespace Kel
