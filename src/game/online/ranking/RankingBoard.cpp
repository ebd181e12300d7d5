/*
 * Fills the podium, the list and the player's own row for one ranking; podium and list read the
 * same snapshot of the downloaded rows.
 */
#include "game/online/ranking/RankingBoard.h"

namespace Kel {

void ShowRanking(eRankingType _type, const Children<UIRankingPlayerCharacterObj>& _podium, UIVScroll& _list,
                 ScrollItemRankingMy& _mine)
{
    // The list's lambda captures this copy, so a later SetData cannot change or shorten what
    // rows.at reads.
    const std::vector<Ranking::Data> rows = Ranking::GetData(_type);
    const int count = static_cast<int>(rows.size());

    for (int place = 0; place < _podium.size(); ++place) {
        UIRankingPlayerCharacterObj& figure = *_podium[place];
        figure.SetOccupied(place < count);
        if (place < count)
            figure.Set(rows[place].nick, rows[place].playerinfo.costume_id, rows[place].playerinfo.mounted_weapon_id);
    }
    _list.Set<ScrollItemRanking>(count,
                                 [=](ScrollItemRanking& _row) { _row.Set(_type, _row.IDX + 1, rows.at(_row.IDX)); });
    // The 1 only becomes the row's ID; its badge shows the rank.
    _mine.Set(_type, 1, Ranking::GetMyData(_type));
}

} // namespace Kel
