/*
 * Offers the weapon types with star ratings and passes the chosen one to a callback. Ratings,
 * marks, buttons and names are all matched by one index, which is the type's number less 1.
 * Picking a type does not close the popup here.
 */
#include "game/equipment/gear/PopupWeaponSelect.h"

#include "game/core/Localize.h"
#include "game/equipment/gear/Equip.h"
#include "game/ui/popups/PopupYesNo.h"

namespace Kel {

KEL_COMPONENT(PopupWeaponSelect)

namespace {

// By weapon type: scythe, claw, hammer, wing, gun.
constexpr std::array ATK_STARS{4, 2, 5, 3, 1};
constexpr std::array SPD_STARS{3, 4, 1, 2, 5};
constexpr std::array RANGE_STARS{3, 1, 2, 4, 5};
// Text ids in the same order as the ratings; all four arrays must change together if a type is
// added or moved.
constexpr std::array TEXT_NAMES{402, 404, 406, 408, 410};

constexpr int TEXT_CONFIRM = 415;

} // namespace

void PopupWeaponSelect::OnLoad(const Element& _element)
{
    Popup::OnLoad(_element);
    OnClickEach("Choose", {this, &PopupWeaponSelect::ClickWeapon});
}

void PopupWeaponSelect::Show(bool _isConfirmPopup, Callback<void(eEquipType)> _onSelect, Action _onClose)
{
    Popup::Show(true, std::move(_onClose));
    m_isConfirmPopup = _isConfirmPopup;
    m_onSelect = std::move(_onSelect);
    for (int idx = 0; idx < m_WeaponSelectStats.size(); ++idx) {
        m_WeaponSelectStats[idx]->Set(ATK_STARS.at(idx), SPD_STARS.at(idx), RANGE_STARS.at(idx));
        // Index 0 stands for type 1, scythe. Outside confirm mode nothing counts as taken, so
        // types that are already open can be picked as well.
        const bool isTaken = _isConfirmPopup && Equip::IsOpenEquipType(static_cast<eEquipType>(idx + 1));
        m_unlockedMarks[idx]->SetActive(isTaken);
        m_buttons[idx]->SetActive(!isTaken);
    }
}

void PopupWeaponSelect::ClickWeapon(int _idx)
{
    const Action select{this, [this, _idx] { m_onSelect(static_cast<eEquipType>(_idx + 1)); }};
    // With a single locked type left there is nothing to decide between, so the choice goes
    // through at once. Otherwise it waits for a yes.
    if (m_isConfirmPopup && Equip::CountLockedWeaponTypes() > 1)
        Popup::Make<PopupYesNo>().Show(true, Localize::Get(TEXT_NAMES.at(_idx)), Localize::Get(TEXT_CONFIRM), select);
    else
        select();
}

} // namespace Kel
