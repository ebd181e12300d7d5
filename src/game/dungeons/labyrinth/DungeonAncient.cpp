/*
 * Rolls the loot of a labyrinth floor in two stages: kills give goods and closed boxes, and the
 * boxes are opened into goods later. Drops are gathered by type in a Collected map, which
 * ConvertItems then splits into the contents of the boxes and the other drops. GetQuickRewardItems
 * runs this whole path at once for a sweep. There the drops get their bonuses before they are
 * collected, and the contents of the boxes get theirs after opening.
 */
#include "game/dungeons/labyrinth/DungeonAncient.h"

#include "game/core/Util.h"
#include "game/data/Chance.h"
#include "game/dungeons/Dungeon.h"

namespace Kel {

KEL_TABLE(DungeonAncient)

namespace {

enum class eBoxContent { soul, ruby, dia, growth_stone, exp, gold, max };

ItemData OpenBox(const DungeonAncient::Book& _book)
{
    switch (static_cast<eBoxContent>(Random::Range(0, ToInt(eBoxContent::max)))) {
    case eBoxContent::soul: {
        const std::vector<eEquipType> everyWeapon(WEAPON_TYPES.begin(), WEAPON_TYPES.end());
        // An empty list in the table lets the soul of any type in WEAPON_TYPES come out.
        const eEquipType weapon = PickOne(_book.reward_soul_type.empty() ? everyWeapon : _book.reward_soul_type);
        return {SoulOf(weapon), RollBetween(_book.reward_soul)};
    }
    case eBoxContent::ruby:
        return {eItemType::ruby, _book.reward_opal};
    case eBoxContent::dia:
        return {eItemType::dia, RollBetween(_book.reward_dia)};
    case eBoxContent::growth_stone:
        return {eItemType::growth_stone, _book.reward_growth_stone};
    case eBoxContent::exp:
        return {eItemType::exp, _book.reward_exp};
    // Gold, the last kind before max, is the default, so that every roll returns an item.
    default:
        return {eItemType::gold, _book.reward_gold};
    }
}

} // namespace

std::vector<ItemData> DungeonAncient::GetDropItems(int _id)
{
    const Book& book = GetBook(_id);
    std::vector<ItemData> items;
    // Each kind has a roll of its own, so one kill can give all four or nothing.
    if (Util::IsChance(book.drop_box_chance))
        items.emplace_back(eItemType::treasure_box, 1);
    if (Util::IsChance(book.drop_gold_chance))
        items.emplace_back(eItemType::gold, book.drop_gold);
    if (Util::IsChance(book.drop_exp_chance))
        items.emplace_back(eItemType::exp, book.drop_exp);
    if (Util::IsChance(book.drop_growth_stone_chance))
        items.emplace_back(eItemType::growth_stone, book.drop_growth_stone);
    return items;
}

std::vector<ItemData> DungeonAncient::GetRewardItems(int _id, int _maxCnt)
{
    std::vector<ItemData> items;
    // Every box keeps its own entry, even when two hold the same goods, because the reward popup
    // opens one cell for each entry.
    for (int box = 0; box < _maxCnt; ++box)
        items.push_back(OpenBox(GetBook(_id)));
    return items;
}

void DungeonAncient::ListItemDataToDicItemData(Collected& _dic, const std::vector<ItemData>& _list)
{
    for (const ItemData& item : _list) {
        std::vector<ItemData>& entries = _dic[item.type];
        // Items with an id of their own stay apart, since two of one type can be different things.
        // Other kinds are summed: drops of 100 and 250 gold become one entry of 350.
        if (entries.empty() || ItemData::HasOwnId(item.type))
            entries.push_back(item);
        else
            entries.front().amount += item.amount;
    }
}

void DungeonAncient::ConvertItems(int _id, const Collected& _items, std::vector<ItemData>& _boxs,
                                  std::vector<ItemData>& _others)
{
    _boxs.clear();
    _others.clear();
    for (const auto& [type, entries] : _items) {
        // This relies on boxes being summed into one entry, whose amount is the number to open.
        // Without that entry _boxs stays empty.
        if (type == eItemType::treasure_box)
            _boxs = GetRewardItems(_id, entries.at(0).amount.ToInt());
        else
            _others.insert(_others.end(), entries.begin(), entries.end());
    }
    // Only the contents of the boxes get bonuses here. Drops must arrive with theirs already
    // applied, as GetQuickRewardItems does.
    Dungeon::ApplyBonuses(eDungeonType::ancient_labyrinth, _boxs);
}

void DungeonAncient::GetQuickRewardItems(int _id, std::vector<ItemData>& _boxs, std::vector<ItemData>& _others)
{
    Collected collected;
    for (int kill = 0; kill < GetBook(_id).monster_cnt; ++kill) {
        std::vector<ItemData> drops = GetDropItems(_id);
        Dungeon::ApplyBonuses(eDungeonType::ancient_labyrinth, drops);
        ListItemDataToDicItemData(collected, drops);
    }
    ConvertItems(_id, collected, _boxs, _others);
}

} // namespace Kel
