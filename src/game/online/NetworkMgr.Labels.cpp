/*
 * Turns item, rank, equipment and dungeon values into Korean labels. Goods are found by searching
 * a table of pairs, while the other fixed lists are indexed by a number that counts from 1.
 * GetItemNameKo is the general entry and passes equipment and player classes on to functions that
 * also read their books for rank and stars. Most values without a label give an empty text rather
 * than an error.
 */
#include "game/online/NetworkMgr.h"
#include "engine/records/Format.h"
#include "game/character/classes/PlayerClass.h"
#include "game/equipment/gear/Equip.h"

namespace Kel {

namespace {

constexpr std::pair<eItemType, const char*> GOODS_NAMES[] = {
    {eItemType::ancient_coin, "고대 주화"},
    {eItemType::dungeon_ticket, "던전 입장권"},
    {eItemType::ruby, "무료 루비"},
    {eItemType::dia, "무료 다이아"},
    {eItemType::gold, "골드"},
    {eItemType::stat_point, "마력정수"},
    {eItemType::growth_stone, "강화석"},
    {eItemType::scythe_soul, "낫의 소울"},
    {eItemType::claw_soul, "클로의 소울"},
    {eItemType::hammer_soul, "해머의 소울"},
    {eItemType::wing_soul, "날개의 소울"},
    {eItemType::gun_soul, "리볼버의 소울"},
    {eItemType::chip, "칩"},
    {eItemType::dragon_dust, "욕망가루"},
    {eItemType::all_weapon_soul, "무기 소울"},
    {eItemType::treasure_box, "보물 상자"},
    {eItemType::rune, "룬"},
    {eItemType::cash_dia, "유료 다이아"},
    {eItemType::cash_ruby, "유료 루비"},
};

// The order in these lists is the meaning: entry n names the value n, so a new name must go where
// its number falls.
constexpr std::array RANK_NAMES{"일반", "고급", "희귀", "영웅", "전설", "신화", "초월"};
constexpr std::array EQUIP_TYPE_NAMES{"낫", "클로", "해머", "날개", "리볼버", "반지"};
constexpr std::array RUINS_NAMES{"슬픔의 동굴", "집착의 동굴", "분노의 동굴", "복수의 동굴", "원망의 동굴"};
constexpr std::array STATUE_NAMES{"맹공의 석상", "초월의 석상"};
constexpr int LAST_ORDER_OF_KNIGHTS = 10;

/// By position from 1.
std::string Pick(std::span<const char* const> _names, int _position, const char* _otherwise = "")
{
    // With the seven rank names, position 2 gives "고급", while 0 and 8 give _otherwise.
    return _position >= 1 && _position <= std::ssize(_names) ? _names[_position - 1] : _otherwise;
}

} // namespace

std::string NetworkMgr::GetGoodsNameKo(eItemType _itemType)
{
    for (const auto& [type, name] : GOODS_NAMES)
        if (type == _itemType)
            return name;
    return {};
}

std::string NetworkMgr::GetRankNameKo(eRank _rank)
{
    return Pick(RANK_NAMES, ToInt(_rank));
}

std::string NetworkMgr::GetEquipTypeNameKo(eEquipType _equipType)
{
    return Pick(EQUIP_TYPE_NAMES, ToInt(_equipType));
}

// Type 1, rank 5 and three stars give "낫 전설 3성".
std::string NetworkMgr::GetEquipNameKo(int _id)
{
    const Equip::Book& book = Equip::GetBook(_id);
    return Format("{0} {1} {2}성", GetEquipTypeNameKo(Equip::GetEquipType(_id)), Pick(RANK_NAMES, book.rank),
                  book.star);
}

std::string NetworkMgr::GetPlayerClassNameKo(int _id)
{
    const PlayerClass::Book& book = PlayerClass::GetBook(_id);
    return Format("악명 {0} {1}성", Pick(RANK_NAMES, book.rank), book.star);
}

std::string NetworkMgr::GetItemNameKo(const ItemData& _item)
{
    // Only player classes and equipment need the id; other items are named by their type alone.
    if (_item.type == eItemType::player_class)
        return GetPlayerClassNameKo(_item.id);
    return _item.type == eItemType::equip ? GetEquipNameKo(_item.id) : GetGoodsNameKo(_item.type);
}

std::string NetworkMgr::GetDungeonNameKo(eBattleType _dungeonType, int _subType)
{
    switch (_dungeonType) {
    case eBattleType::ancient_labyrinth:
        return "고블린 광산";
    case eBattleType::monster_lair:
        return "오거 파이트";
    case eBattleType::undergound_ruins:
        // Subtypes 1 to 5 come from the list, and anything else gets the sixth name. The statues
        // below work the same way with two names and a third.
        return Pick(RUINS_NAMES, _subType, "후회의 동굴");
    case eBattleType::dragon_nest:
        return "도전! 용의 둥지";
    case eBattleType::ghost_tomb:
        return "도전! 망령의 무덤";
    case eBattleType::stone_origin:
        return Pick(STATUE_NAMES, _subType, "암습의 석상");
    case eBattleType::hero_attack:
        // Subtype 3 gives "제3 기사단". Both 12 and 0 give "제10 기사단", since numbers above the last
        // order and below 1 end at the last.
        return Format("제{0} 기사단",
                      _subType >= 1 ? std::min(_subType, LAST_ORDER_OF_KNIGHTS) : LAST_ORDER_OF_KNIGHTS);
    default:
        return {};
    }
}

} // namespace Kel
