/*
 * Decides whether a mode may be entered, charges for it, counts the play and starts the battle.
 * The rules come from the table's rows, the progress from a saved map of records keyed by
 * GetTypeID. Reads go through Get, which adds nothing to the map, while the setters go through
 * Edit, which creates a record on first use. Play counts sit in the record of sub type 1, best
 * results in that of their own sub type. GameStart runs the whole path: CheckPlayable, the photo
 * frame condition, then StartBattle.
 */
#include "game/dungeons/Dungeon.h"

#include "game/battle/Game.h"
#include "game/character/appearance/PhotoFrame.h"
#include "game/core/Localize.h"
#include "game/data/GameData.h"
#include "game/data/Item.h"
#include "game/data/User.h"
#include "game/dungeons/DungeonReport.h"
#include "game/dungeons/DungeonTexts.h"
#include "game/dungeons/ambush/DungeonHeroAttack.h"
#include "game/dungeons/lair/DungeonMonsterLair.h"
#include "game/dungeons/ruins/DungeonRuins.h"
#include "game/dungeons/stone/DungeonStoneOrigin.h"
#include "game/equipment/treasures/Treasure.h"
#include "game/shell/menus/MenuBottom.h"
#include "game/ui/popups/Toast.h"

namespace Kel {

KEL_TABLE(Dungeon)
KEL_SAVED(Dungeon)

namespace {

constexpr int DAYS_PER_WEEK = 7;

bool IsChallenge(eDungeonType _type)
{
    return ToInt(_type) <= Dungeon::CHALLENGE_CNT;
}

// Asks without taking anything, and shows the shortage message on failure.
bool CheckTickets(int _count)
{
    if (Item::Get(eItemType::dungeon_ticket) >= _count)
        return true;
    Toast::Instance().Show(Item::GetShortageMsg(eItemType::dungeon_ticket));
    return false;
}

} // namespace

void Dungeon::AddBook(Books& _books, const Book& _book)
{
    // A row whose type names no mode is dropped.
    if (const std::optional<eDungeonType> type = ParseEnum<eDungeonType>(_book.type))
        _books.Add(*type, _book);
}

void Dungeon::CheckBook(const Book& _book)
{
    const eDungeonType type = FromText<eDungeonType>(_book.type);
    // Neither none nor max has a row: max is 14, so 13 rows are expected.
    TableInfo::Expect(MAX_BOOK_CNT() == ToInt(eDungeonType::max) - 1, "a row for each mode");
    // CheckDailyLimit reads zero daily plays as no limit, so a tower needs a positive number to be
    // limited at all.
    TableInfo::Expect(type < eDungeonType::monarch_memory || _book.daily_play_cnt > 0, "daily plays for a tower");
    TableInfo::Expect(type != eDungeonType::undergound_ruins || _book.need_play_cnt_for_reward > 0,
                      "the plays that earn the daily summon");
}

std::vector<Dungeon::Data> Dungeon::ToRecord()
{
    return ValuesOf(GetState());
}

void Dungeon::FromRecord(const std::vector<Data>& _records)
{
    // The map's keys are not saved but rebuilt from type_id. If two records share an id, the later
    // one wins.
    GetState().clear();
    for (const Data& record : _records)
        GetState()[record.type_id] = record;
}

std::string Dungeon::GetName(eDungeonType _type)
{
    return Localize::Get(GetBook(_type).name_id);
}

std::string Dungeon::GetName(eDungeonType _type, int _subType, int _lv)
{
    switch (_type) {
    case eDungeonType::monster_lair:
        return Format("{0} - {1}", GetName(_type), DungeonMonsterLair::GetName(_lv));
    case eDungeonType::undergound_ruins:
        return Format("{0} - {1}", DungeonRuins::GetName(static_cast<eEquipType>(_subType)), _lv);
    case eDungeonType::dragon_nest:
    case eDungeonType::ghost_tomb:
        return GetName(_type);
    case eDungeonType::stone_origin:
        return DungeonStoneOrigin::GetName(_subType);
    case eDungeonType::hero_attack:
        return DungeonHeroAttack::GetName(_lv);
    default:
        return Format("{0} - {1}", GetName(_type), _lv);
    }
}

// A missing record reads as zeros. The result is a copy, so changing it has no effect until it is
// passed to Set.
Dungeon::Data Dungeon::Get(eDungeonType _type, int _subType)
{
    const int key = GetTypeID(_type, _subType);
    return GetState().contains(key) ? GetState()[key] : Data{key};
}

// Replaces the whole record, type_id included. That id must match the two arguments, or the record
// lands under another key after the next load.
void Dungeon::Set(eDungeonType _type, int _subType, const Data& _data)
{
    Edit(_type, _subType) = _data;
}

Dungeon::Data& Dungeon::Edit(eDungeonType _type, int _subType)
{
    const int key = GetTypeID(_type, _subType);
    return GetState().try_emplace(key, Data{key}).first->second;
}

void Dungeon::SetPlayCnt(eDungeonType _type, int64_t _n)
{
    Edit(_type, 1).play_cnt = _n;
}

void Dungeon::SetDailyPlayCnt(eDungeonType _type, int _n)
{
    Edit(_type, 1).daily_play_cnt = _n;
}

void Dungeon::AddPlayCnt(eDungeonType _type)
{
    SetPlayCnt(_type, GetPlayCnt(_type) + 1);
    SetDailyPlayCnt(_type, GetDailyPlayCnt(_type) + 1);
}

void Dungeon::SetClearId(eDungeonType _type, int _subType, int _id)
{
    int& best = Edit(_type, _subType).clear_id;
    best = std::max(best, _id);
}

void Dungeon::ResetDaily()
{
    // Resetting sub type 1 is enough, since daily plays are counted there for the whole type.
    for (auto type = eDungeonType::ancient_labyrinth; type < eDungeonType::max; type = Offset(type, 1))
        SetDailyPlayCnt(type, 0);
}

bool Dungeon::IsOpen(eDungeonType _type)
{
    return User::GetLv() >= GetBook(_type).open_lv;
}

bool Dungeon::IsOpenDay(eDungeonType _type, int _weekday)
{
    const std::vector<int>& days = GetBook(_type).open_day;
    // Sunday arrives as 0, which a 0 in the table matches directly and a 7 matches through the
    // second test.
    const auto isToday = [&](int _day) { return _day == _weekday || (_day == DAYS_PER_WEEK && _weekday == 0); };
    return days.empty() || std::any_of(days.begin(), days.end(), isToday);
}

int Dungeon::GetRemainFreePlayCnt(eDungeonType _type, int& _max)
{
    _max = GetBook(_type).free_play_cnt;
    // The daily count runs on past the free plays, so two free plays and five played would give -3
    // without the lower bound.
    return std::max(0, _max - GetDailyPlayCnt(_type));
}

int Dungeon::GetRemainDailyPlayCnt(eDungeonType _type, int& _max)
{
    const Book& book = GetBook(_type);
    _max = book.daily_play_cnt;
    // The treasure options must follow the order of the first six modes: monster_lair is 2, so it
    // takes the option one after the labyrinth's.
    if (IsChallenge(_type))
        _max += Treasure::GetOptValue(Offset(eTreasureType::add_daily_play_cnt_ancient_labyrinth, ToInt(_type) - 1));
    // With 2 free plays and a maximum of 3, one play gives min(3, 4) = 3, and four plays give
    // min(3, 1) = 1.
    return std::min(_max, book.free_play_cnt + _max - GetDailyPlayCnt(_type));
}

int Dungeon::GetRemainDailyPlayCnt(eDungeonType _type)
{
    int max = 0;
    return GetRemainDailyPlayCnt(_type, max);
}

bool Dungeon::HasFreePlay(eDungeonType _type)
{
    int max = 0;
    return GetRemainFreePlayCnt(_type, max) > 0;
}

bool Dungeon::CheckDailyLimit(eDungeonType _type)
{
    // A mode with no daily number in the table has no limit, so it passes before the remaining
    // plays are worked out.
    if (GetBook(_type).daily_play_cnt < 1 || GetRemainDailyPlayCnt(_type) > 0)
        return true;
    Toast::Instance().Show(Localize::Get(TEXT_NO_PLAYS_LEFT));
    return false;
}

bool Dungeon::IsPlayable(eDungeonType _type)
{
    // Tickets are looked at after the free plays have run out, so a player with a free play gets
    // no shortage message.
    return CheckDailyLimit(_type) && (HasFreePlay(_type) || CheckTickets(GetBook(_type).need_ticket));
}

bool Dungeon::CheckHasTicket()
{
    return CheckTickets(1);
}

bool Dungeon::CheckPlayable(eDungeonType _type, int _subType, int _lv)
{
    if (!CheckDailyLimit(_type))
        return false;
    // Must be read before AddPlayCnt, which may use up the last free play and make this one look
    // paid.
    const bool isPaid = !HasFreePlay(_type);
    const int tickets = GetBook(_type).need_ticket;
    const DungeonReport report{_type, _subType, _lv};
    if (isPaid && !Item::Check(report.EntryLabel(), eItemType::dungeon_ticket, tickets, true, true))
        return false;

    AddPlayCnt(_type);
    Save(true);
    if (isPaid)
        report.TicketsSpent(tickets);
    return true;
}

bool Dungeon::GameStart(eDungeonType _type, int _subType, int _id)
{
    if (!CheckPlayable(_type, _subType, _id))
        return false;
    if (IsChallenge(_type)) {
        // Relies on the conditions listing the six modes in the order of eDungeonType.
        PhotoFrame::AddOpenCondition(Offset(ePhotoFrameOpenType::ancient_labyrinth_enter, ToInt(_type) - 1));
        PhotoFrame::Save(true);
    }
    StartBattle(_type, _subType, _id);
    return true;
}

void Dungeon::StartBattle(eDungeonType _type, int _subType, int _id)
{
    MenuBottom::Instance->Click(-1);
    Game::Instance->StartBattle(ToBattleType(_type), _subType, _id, true);
}

void Dungeon::ApplyBonuses(eDungeonType _type, std::vector<ItemData>& _items)
{
    // The raised amount overwrites the old one, so a second call on the same list would start from
    // amounts already raised.
    for (ItemData& item : _items)
        item.amount = GameData::GetGoods(false, item.type, item.amount, ToBattleType(_type), false);
}

} // namespace Kel
