#pragma once

#include "game/GameTest.h"
#include "game/data/Item.h"
#include "game/data/User.h"
#include "game/equipment/gear/Equip.h"
#include "game/ui/popups/Popup.h"

namespace Kel {

/// A player with the scythe, and ways to work popups as a player does.
class SummonScreenTest : public GameTest {
protected:
    SummonScreenTest()
    {
        User::SetWeaponType(eEquipType::scythe);
        Equip::SetOpenEquipType(eEquipType::scythe);
    }

    static Node& OpenPanel(std::string_view _layout) { return Layout::Instantiate(_layout, &Build("<canvas/>")); }

    /// Without the one scythe that no player is ever without.
    static int64_t CountEquipment()
    {
        int64_t count = -1;
        for (const auto& [id, book] : Equip::GetBooks())
            count += Equip::GetCount(id);
        return count;
    }

    static int64_t Held(eItemType _type) { return Item::Get(_type).ToLong(); }

    static std::string TopPopup() { return Popup::IsShowing() ? Popup::GetShowing().back()->ClassName() : ""; }

    /// Lets the topmost popup open, taps a control on it, and lets what follows open too.
    static void TapOnPopup(std::string_view _path)
    {
        RunFor(0.2f);
        ASSERT_TRUE(Popup::IsShowing()) << _path;
        Tap(Popup::GetShowing().back()->GetNode().Get(_path));
        RunFor(0.2f);
    }
};

} // namespace Kel
