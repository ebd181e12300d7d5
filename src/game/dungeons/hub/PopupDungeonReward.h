#pragma once

#include "game/dungeons/DungeonReport.h"
#include "game/dungeons/hub/EntryCost.h"
#include "game/missions/rewards/PopupReward.h"

namespace Kel {

/// The result of a run on a ladder, which offers the next floor after a win.
class PopupDungeonReward : public PopupReward {
public:
    void ClickNext() override;

protected:
    /// Grants and shows the items under the play's content name, then Conclude.
    void Grant(const DungeonReport& _play, bool _success, std::string_view _title, const std::vector<ItemData>& _items);
    /// Offers the next floor, if there is one to play.
    void Conclude(const DungeonReport& _play, bool _success);

    virtual bool IsPlayableLv(int _lv) const = 0;
    /// Whether the battle has started.
    virtual bool GameStart(int _lv) { return Dungeon::GameStart(m_play.type, m_play.subType, _lv); }

    DungeonReport m_play;

private:
    Child<EntryCost> m_Cost{this, "Cost"};
    Child<Node> m_ButtonNext{this, "Next"};
};

} // namespace Kel
