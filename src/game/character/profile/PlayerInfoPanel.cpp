/*
 * Fills the two pages of the panel, stats and collection. Tab clicks and OnEnable both lead to
 * Fill, so the figures are read afresh whenever the panel is enabled. The stats page turns each
 * figure into a name and a text through small helpers, and the collection page hands ids and slots
 * to its cells.
 */
#include "game/character/profile/PlayerInfoPanel.h"

#include "game/character/skills/SkillSlot.h"
#include "game/character/skills/SkillTray.h"
#include "game/core/Localize.h"
#include "game/data/GameData.h"
#include "game/data/Stat.h"
#include "game/data/User.h"
#include "game/equipment/crew/Crew.h"
#include "game/equipment/relics/Relic.h"
#include "game/equipment/treasures/Treasure.h"

namespace Kel {

KEL_COMPONENT(PlayerInfoPanel)

namespace {

constexpr int TEXT_ATTACK = 1200024;
constexpr int TEXT_HEALTH = 1200025;

struct Line {
    std::string name;
    std::string value;
};

// For figures that GameData works out in a method of their own, but that are written in the stat's
// format.
Line Scaled(eStatType _statType, const BigInteger& _value)
{
    return {Stat::GetName(_statType), Stat::ToString(_statType, _value)};
}

// For stats whose displayed figure is simply the value GameData holds under that type.
Line Total(eStatType _statType)
{
    return Scaled(_statType, GameData::GetStatValue(_statType));
}

// Bypasses the stat's own format and groups the digits, so that 1234567 reads 1,234,567.
Line Plain(std::string _name, const BigInteger& _amount)
{
    return {std::move(_name), Format("{0:#,#0}", _amount)};
}

/// A gain on the stage, with that of the scroll buff in brackets.
Line Gain(eStatType _statType, void (*_getGain)(bool, eBattleType, BigInteger&, BigInteger&))
{
    BigInteger value;
    BigInteger buff;
    // The getter writes both results through its references, which lets one helper serve gold and
    // experience alike.
    _getGain(true, eBattleType::stage, value, buff);
    return {Stat::GetName(_statType), Format("{0}<color=#00ff00> ({1})</color>", Stat::ToString(_statType, value),
                                             Stat::ToString(_statType, buff))};
}

/// Copies the grid's first item until there is one for every id.
template <class Item>
void FillGrid(Node& _grid, int _cnt)
{
    // Only adds what is lacking, so filling the grid again makes no further copies. The layout
    // must supply the first item, as there is nothing else to clone.
    while (std::ssize(_grid.GetChildren()) < _cnt)
        _grid.GetChildren().front()->Clone();
    // Ids start at 1, so the item at index 0 shows id 1.
    for (int i = 0; i < _cnt; ++i)
        _grid.GetChildren()[i]->As<Item>().Set(i + 1);
}

} // namespace

void PlayerInfoPanel::OnCreate()
{
    m_UIButtonTab->Set(0);
    m_UIButtonTab->SetOnClick({this, &PlayerInfoPanel::Fill});
}

void PlayerInfoPanel::Fill(int _page)
{
    if (_page == 0)
        InitInfo1();
    else
        InitInfo2();
}

void PlayerInfoPanel::InitInfo1()
{
    using enum eStatType;
    // The order here is the order on the page, as line i goes to displayer i. A new line therefore
    // needs another "Stat" element in the layout.
    const Line lines[] = {
        {Localize::Get(TEXT_ATTACK), Stat::ToString(atk, GameData::GetDisplayAtk())},
        Plain(Localize::Get(TEXT_HEALTH), GameData::GetHp()),
        Plain(Stat::GetName(hp_recovery), GameData::GetHpRecovery()),
        Total(critical_chance),
        Scaled(critical, GameData::GetCriticalAtk()),
        Plain(Stat::GetName(mp), GameData::GetMp()),
        Plain(Stat::GetName(mp_recovery), GameData::GetMpRecovery()),
        Scaled(accuracy, GameData::GetAccuracy()),
        Scaled(dodge, GameData::GetDodge()),
        Gain(inc_gold, &GameData::GetIncGold),
        Gain(inc_exp, &GameData::GetIncExp),
        Total(deadly_strike_chance),
        Total(deadly_strike),
    };
    for (int i = 0; i < std::ssize(lines); ++i)
        m_StatDisplayers[i]->Set(lines[i].name, lines[i].value);
}

void PlayerInfoPanel::InitInfo2()
{
    // Crew places count from 1, so the first cell asks for place 1.
    for (int i = 0; i < m_PlayerInfoCrewItems.size(); ++i)
        m_PlayerInfoCrewItems[i]->Set(Crew::GetUsedID(i + 1));

    // Skills are stored by weapon, tray and slot, so the weapon and its stage tray must be known
    // before the slots can be read.
    const eEquipType weaponType = User::GetWeaponType(true);
    const int tray = SkillTray::GetUsedTray(eBattleType::stage, weaponType, true);
    for (int slot = 1; slot <= SkillSlot::MAX_SLOT_CNT; ++slot)
        m_PlayerInfoPassiveSkillItems[slot - 1]->Set(SkillSlot::IsOpen(slot),
                                                     SkillSlot::GetSkill(weaponType, tray, slot));

    FillGrid<PlayerInfoRelicItem>(*m_relicGrid, Relic::MAX_BOOK_CNT());
    FillGrid<PlayerInfoTreasureItem>(*m_treasureGrid, Treasure::MAX_BOOK_CNT());
}

} // namespace Kel
