/*
 * Records which ranks are cleared and derives the player's rank from that, so the rank itself is
 * not stored. Loading filters the records, makes sure of rank 1 and then has the bonus totals
 * rebuilt. Clearing a rank raises the event that open screens listen to.
 */
#include "game/character/promotion/PlayerPromotion.h"

#include "game/character/promotion/PlayerPromotionOpt.h"
#include "game/core/Localize.h"

namespace Kel {

KEL_TABLE(PlayerPromotion)
KEL_SAVED(PlayerPromotion)

void PlayerPromotion::CheckBook(const Book& _book)
{
    // GetName reads entries 0 to 2 of the color.
    TableInfo::Expect(_book.name_color.size() == 3, "red, green and blue in name_color");
    TableInfo::Expect(_book.multiply_atk >= 1 && _book.multiply_hp >= 1, "factors of at least 1");
}

std::vector<PlayerPromotion::Data> PlayerPromotion::ToRecord()
{
    return ValuesOf(GetState().m_Datas);
}

void PlayerPromotion::FromRecord(const std::vector<Data>& _records)
{
    auto& datas = GetState().m_Datas;
    datas.clear();
    // A record whose id is not a rank of the table is dropped. Of two with the same id, the later
    // one stays.
    for (const Data& record : _records)
        if (record.id >= 1 && record.id <= MAX_BOOK_CNT())
            datas[record.id] = record;
    // Rank 1 counts as cleared whatever was saved. This also raises OpenListener during loading.
    SetClear(1);
    // Only the options of cleared ranks count.
    PlayerPromotionOpt::ResetStatValue();
}

Event<>& PlayerPromotion::OpenListener()
{
    return GetState().m_OpenListener;
}

std::string PlayerPromotion::GetName(int _id)
{
    return Localize::Get(GetBook(_id).name_id);
}

std::string PlayerPromotion::GetName(int _id, Color& _color)
{
    const std::vector<int>& rgb = GetBook(_id).name_color;
    _color = Color::FromBytes(rgb.at(0), rgb.at(1), rgb.at(2));
    return GetName(_id);
}

bool PlayerPromotion::IsClear(int _id)
{
    const auto& datas = GetState().m_Datas;
    // An id without a record counts as not cleared.
    return datas.contains(_id) && datas.at(_id).is_clear;
}

void PlayerPromotion::SetClear(int _id)
{
    // Written before the event is raised, so that listeners already read the new rank.
    GetState().m_Datas[_id] = {_id, true};
    OpenListener().Raise();
}

int PlayerPromotion::GetCurrOpenID()
{
    int rank = 1;
    // Stops at the first gap: with ranks 1, 2 and 4 cleared, the answer is 2.
    while (rank < MAX_BOOK_CNT() && IsClear(rank + 1))
        ++rank;
    return rank;
}

} // namespace Kel
