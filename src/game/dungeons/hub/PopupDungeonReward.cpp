/*
 * Shows and reports a finished run, then sets up the way to the next floor. Conclude stores the
 * play that ClickNext counts on from.
 */
#include "game/dungeons/hub/PopupDungeonReward.h"

namespace Kel {

void PopupDungeonReward::Grant(const DungeonReport& _play, bool _success, std::string_view _title,
                               const std::vector<ItemData>& _items)
{
    PopupReward::Show(_play.ContentName(), _title, _items);
    _play.Result(_success, _items);
    Conclude(_play, _success);
}

void PopupDungeonReward::Conclude(const DungeonReport& _play, bool _success)
{
    m_play = _play;
    m_Cost->Set(_play.type);
    m_ButtonNext->SetActive(_success && IsPlayableLv(_play.lv + 1));
}

void PopupDungeonReward::ClickNext()
{
    // A refused entry leaves the result on screen.
    if (IsPlayableLv(m_play.lv + 1) && GameStart(m_play.lv + 1))
        Hide();
}

} // namespace Kel
