/*
 * Shows one running offer with its name, icon and remaining time, and leads to the store's offers
 * when tapped.
 */
#include "game/summon/store/CrmIconButton.h"

#include "game/core/Localize.h"
#include "game/core/Util.h"
#include "game/summon/store/PopupShopCRM.h"
#include "game/summon/store/Shop.h"

namespace Kel {

KEL_COMPONENT(CrmIconButton)

void CrmIconButton::OnLoad(const Element&)
{
    OnClick(".", Action(&PopupShopCRM::OpenOffers));
}

void CrmIconButton::OnEnable()
{
    // Set writes the name as finished text, so a language change has to run it again with the kept
    // ID.
    Localize::Changed().Add({this, &CrmIconButton::RefreshLocalize});
}

void CrmIconButton::OnDisable()
{
    Localize::Changed().RemoveAll(this);
}

void CrmIconButton::Set(int _id)
{
    ID = _id;
    SetActive(_id > 0);
    if (_id <= 0)
        return;
    m_TextName->Set(Shop::GetName(_id));
    m_ImageIcon->SetSprite(Shop::GetIconPath(Shop::GetBook(_id).crm_icon_name));
    RefreshDuration();
}

bool CrmIconButton::RefreshDuration()
{
    if (ID <= 0)
        return false;
    const int64_t remain = Shop::GetRemainDisplaySec(ID);
    // A remainder of -3 is displayed as 0 but still returns true, so the caller learns that the
    // offer has ended.
    m_TextTimer->Set(Util::SecToStrMinSec(std::max<int64_t>(remain, 0)));
    return remain <= 0;
}

} // namespace Kel
