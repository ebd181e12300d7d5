/*
 * Lists the towers with their floor, remaining plays and any lock, and opens the one chosen. Each
 * row is filled from its dungeon type and returns that type on a click. ClickEnter asks about the
 * lock afresh, so a row's appearance doesn't decide who may enter.
 */
#include "game/dungeons/towers/PopupTowerOfMemory.h"

#include "game/core/Localize.h"
#include "game/dungeons/DungeonTexts.h"
#include "game/dungeons/hub/UnlockCondition.h"
#include "game/dungeons/towers/PopupTowerOfMemoryFloor.h"
#include "game/dungeons/towers/TowerOfMemory.h"
#include "game/ui/SpriteTable.h"
#include "game/ui/popups/Toast.h"

namespace Kel {

namespace {

constexpr int TEXT_FIRST_WEAPON_ONLY = 1520010;

class ScrollItemTowerOfMemory : public UIScrollItem {
public:
    void Set(eDungeonType _type, Callback<void(eDungeonType)> _onClick)
    {
        m_eDungeonType = _type;
        m_onClick = std::move(_onClick);
        m_TextName->Set(Dungeon::GetName(_type));
        m_UnlockCondition->ShowIfAny(TowerOfMemory::GetLockText(_type));

        // Filled in by the call below, which returns the remaining plays and gives the daily limit
        // through this argument.
        int max = 0;
        const int plays = Dungeon::GetRemainDailyPlayCnt(_type, max);
        m_TextCount->Set(Format("{0}/{1}", plays, max));

        // Progress is read under sub type 1 for each tower, as a tower has a single ladder.
        std::string detail = Localize::Get(TEXT_FLOOR, Dungeon::GetClearId(_type, 1));
        // Only a tower tied to a weapon names it and changes the emblem; the others show just the
        // floor.
        if (const eEquipType weapon = TowerOfMemory::GetWeapon(_type); IsWeapon(weapon)) {
            // The texts start with the first weapon, whose value is 1, hence the - 1.
            detail = Format("{0} - {1}", detail, Localize::Get(TEXT_FIRST_WEAPON_ONLY + ToInt(weapon) - 1));
            m_ImageIcon->SetSprite(SpriteTable::GetGachaEquipType(weapon));
        }
        m_TextDetail->Set(detail);
    }

private:
    void OnLoad(const Element&) override
    {
        OnClick("Enter", {this, [this] { m_onClick(m_eDungeonType); }});
    }

    Child<Text> m_TextName{this, "Name"};
    Child<Text> m_TextDetail{this, "Detail"};
    Child<Text> m_TextCount{this, "Plays"};
    Child<Image> m_ImageIcon{this, "Emblem"};
    Child<UnlockCondition> m_UnlockCondition{this, "Lock"};
    eDungeonType m_eDungeonType = eDungeonType::none;
    Callback<void(eDungeonType)> m_onClick;
};

} // namespace

KEL_COMPONENT(ScrollItemTowerOfMemory)
KEL_COMPONENT(PopupTowerOfMemory)

void PopupTowerOfMemory::Show()
{
    Popup::Show(true, nullptr);
    const auto fill = [this](ScrollItemTowerOfMemory& _row) {
        // Needs the towers to stand next to each other in eDungeonType, from monarch_memory on,
        // for TOWER_CNT rows.
        _row.Set(Offset(eDungeonType::monarch_memory, _row.IDX), {this, &PopupTowerOfMemory::ClickEnter});
    };
    m_UIVScrollFixed->Set<ScrollItemTowerOfMemory>(TowerOfMemory::TOWER_CNT, {this, fill});
}

void PopupTowerOfMemory::ClickEnter(eDungeonType _type)
{
    // An empty reason means unlocked. The lock is tested before the weapon, so a locked tower
    // gives its lock as the reason whatever is carried.
    if (const std::string reason = TowerOfMemory::GetLockText(_type); !reason.empty())
        Toast::Instance().Show(reason);
    else if (TowerOfMemory::CheckWeapon(_type))
        Popup::Make<PopupTowerOfMemoryFloor>().Show(_type, {this, [this] { Hide(); }});
}

} // namespace Kel
