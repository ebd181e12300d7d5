#pragma once

#include "game/dungeons/Dungeon.h"
#include "game/ui/widgets/GoodsCounter.h"

namespace Kel {

/// The plays that are left today, and what the next one costs: the piece <entry-cost>.
class EntryCost : public OBJ {
public:
    void Set(eDungeonType _type);

private:
    Child<Text> m_TextPlayCnt{this, "Plays"};
    Child<Text> m_TextFreeCnt{this, "FreePlays"};
    Child<GoodsCounter> m_Tickets{this, "Tickets"};
};

} // namespace Kel
