/*
 * Tells which stages the lair has, which of them are open or cleared, what they give, and which
 * areas have paid their reward. Clears come from Dungeon and the opening from the player's best
 * stage; only the reward flags are saved by this class, in a map keyed by area. Progress is
 * compared by stage id, so the code depends on ids that follow the rows of the table.
 */
#include "game/dungeons/lair/DungeonMonsterLair.h"

#include "engine/records/Format.h"
#include "game/character/classes/PlayerClass.h"
#include "game/core/Util.h"
#include "game/data/Chance.h"
#include "game/data/User.h"
#include "game/dungeons/Dungeon.h"

namespace Kel {

KEL_TABLE(DungeonMonsterLair)
KEL_SAVED(DungeonMonsterLair)

void DungeonMonsterLair::CheckBook(const Book& _book)
{
    _book.CheckWaves();
    // IsClear treats ids as ranks and the popups step to the id before, so ids have to follow the
    // rows without gaps.
    TableInfo::Expect(GetBook(_book.id).id == _book.id, "the id to be the row's position");
    // GetName takes the letter at order - 1, so an order of 0 or 11 would make it throw.
    TableInfo::Expect(_book.order >= 1 && _book.order <= std::ssize(ARR_ORDER_TEXT), "an order from 1 to 10");
    TableInfo::Expect(IsWeapon(_book.weapon_type), "a weapon type");
    TableInfo::Expect(_book.reward_class_id <= PlayerClass::MAX_BOOK_CNT(), "the id of a class");
    // GetRewardItems draws an index from the chances and uses it in the counts, so both lists need
    // the same length.
    TableInfo::Expect(_book.reward_class_cnt.size() == _book.reward_class_cnt_chance.size(), "a chance for each count");
}

std::vector<DungeonMonsterLair::Data> DungeonMonsterLair::ToRecord()
{
    return ValuesOf(GetState());
}

void DungeonMonsterLair::FromRecord(const std::vector<Data>& _records)
{
    GetState().clear();
    for (const Data& record : _records)
        Set(record.area, record);
}

std::string DungeonMonsterLair::GetName(int _id)
{
    const Book& book = GetBook(_id);
    return Format("{0}-{1}", book.area, ARR_ORDER_TEXT.at(book.order - 1));
}

std::vector<int> DungeonMonsterLair::GetIDs(int _area)
{
    std::vector<int> ids;
    for (const Book& book : GetBooks())
        if (book.area == _area)
            ids.push_back(book.id);
    // Callers take the front or the back of the result, which needs at least one id.
    if (ids.empty())
        throw std::out_of_range(Format("the monster lair has no area {0}", _area));
    return ids;
}

bool DungeonMonsterLair::IsClear(int _id)
{
    // One number holds all the progress: a clear id of 12 means that stages 1 to 12 are done.
    return Dungeon::GetClearId(eDungeonType::monster_lair, 1) >= _id;
}

bool DungeonMonsterLair::IsReached(int _id)
{
    // The table's end is tested first, because GetBook falls back to the nearest row and would
    // judge a stage that does not exist by another one.
    return _id <= MAX_BOOK_CNT() && User::Instance().best_stage >= GetBook(_id).open_stage;
}

std::vector<ItemData> DungeonMonsterLair::GetRewardItems(int _id)
{
    const Book& book = GetBook(_id);
    if (book.reward_class_id <= 0 || !Util::IsChance(book.reward_class_chance))
        return {};
    const std::optional<int> band = RollPercent(book.reward_class_cnt_chance);
    // Without a drawn band there is one copy. With counts 1, 2 and 5, band 1 gives 2 copies; a
    // negative count is raised to 0 and gives none.
    const int copies = band ? std::max(book.reward_class_cnt.at(*band), 0) : 1;
    // Copies are separate entries of 1, which PopupMonsterLairReward counts one by one for its
    // mission.
    return std::vector(copies, ItemData(eItemType::player_class, book.reward_class_id, 1));
}

DungeonMonsterLair::Data DungeonMonsterLair::Get(int _area)
{
    // Looks before reading, since the map's operator[] would add an entry for an area that was
    // only asked about.
    return GetState().contains(_area) ? GetState()[_area] : Data{_area};
}

void DungeonMonsterLair::Set(int _area, const Data& _data)
{
    GetState()[_area] = _data;
}

bool DungeonMonsterLair::IsReadyToReward()
{
    for (int area = 1; area <= GetAreaMax(); ++area)
        if (IsReadyToReward(area))
            return true;
    return false;
}

} // namespace Kel
