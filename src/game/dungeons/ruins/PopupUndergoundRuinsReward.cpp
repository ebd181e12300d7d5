/*
 * Hands a finished run to the shared reward popup and answers its questions about playing on.
 * Starting another floor goes through DungeonRuins::GameStart, so the weapon check and limit apply
 * again.
 */
#include "game/dungeons/ruins/PopupUndergoundRuinsReward.h"

#include "game/core/Localize.h"
#include "game/dungeons/ruins/DungeonRuins.h"

namespace Kel {

KEL_COMPONENT(PopupUndergoundRuinsReward)

namespace {

constexpr int TEXT_SPOILS_OF = 5078;

} // namespace

void PopupUndergoundRuinsReward::Show(bool _success, eEquipType _type, int _lv, const std::vector<ItemData>& _itemDatas)
{
    Grant({eDungeonType::undergound_ruins, ToInt(_type), _lv}, _success,
          Localize::Get(TEXT_SPOILS_OF, DungeonRuins::GetName(_type)), _itemDatas);
}

bool PopupUndergoundRuinsReward::IsPlayableLv(int _lv) const
{
    // The last floor's number equals the row count, so it is still playable.
    return _lv <= DungeonRuins::MAX_BOOK_CNT();
}

bool PopupUndergoundRuinsReward::GameStart(int _lv)
{
    return DungeonRuins::GameStart(static_cast<eEquipType>(m_play.subType), _lv);
}

} // namespace Kel
