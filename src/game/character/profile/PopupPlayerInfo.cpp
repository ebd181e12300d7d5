/*
 * Fills the player's card when it opens and decides what stands on its stage for each tab. The
 * photo tab hides the stage, and the equipment cards appear on the info tab alone. ChangeCostume
 * is reached from two sides: the costume page calls it through CostumeChanged, and ClickTab calls
 * it on the info tab.
 */
#include "game/character/profile/PopupPlayerInfo.h"

#include "game/character/appearance/Costume.h"
#include "game/character/promotion/PlayerPromotion.h"
#include "game/core/Global.h"
#include "game/data/User.h"
#include "game/equipment/gear/Equip.h"

namespace Kel {

KEL_COMPONENT(PopupPlayerInfo)

void PopupPlayerInfo::Show()
{
    Popup::Show(true, nullptr);
    m_UIButtonTab->Set(ToInt(eTab::info), {this, &PopupPlayerInfo::ClickTab});
    m_RankIcon->Set(PlayerPromotion::GetCurrOpenID());
    m_TextPlayerLv->Set(Global::GetStrLv(User::GetLv()));
    m_TextNickName->SetPlain(User::Instance().nickname);
    RefreshEquipCards();
    m_PlayerInfoCostumePanel->CostumeChanged = {this, &PopupPlayerInfo::ChangeCostume};
}

void PopupPlayerInfo::ChangeCostume(int _costumeId)
{
    m_UIPlayerCharacterObj->Set(_costumeId, Equip::GetMountID(Costume::GetBook(_costumeId).type));
}

void PopupPlayerInfo::ClickTab(int _idx)
{
    const auto tab = static_cast<eTab>(_idx);
    m_GameObjectBase->SetActive(tab != eTab::photo);
    m_groupEquip->SetActive(tab == eTab::info);
    // Coming back to the info tab replaces whatever costume the costume page last put on the
    // figure.
    if (tab == eTab::info)
        ChangeCostume(Costume::GetSkinID(User::GetWeaponType(true)));
}

void PopupPlayerInfo::RefreshEquipCards()
{
    for (int i = 0; i < m_EquipCardMounts.size(); ++i) {
        // Cards follow the order of the enum from scythe on: card 0 is the scythe, card 1 the type
        // after it.
        const eEquipType type = Offset(eEquipType::scythe, i);
        // A type that is not open gets id 0, just as if nothing were mounted, so its card is
        // hidden and no level is looked up.
        const int id = Equip::IsOpenEquipType(type) ? Equip::GetMountID(type) : 0;
        m_EquipCardMounts[i]->SetActive(id >= 1);
        if (id >= 1)
            m_EquipCardMounts[i]->Set(id, Equip::GetLv(id));
    }
}

} // namespace Kel
