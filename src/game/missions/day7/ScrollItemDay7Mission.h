#pragma once

#include "game/missions/quests/ScrollItemMission.h"

namespace Kel {

/// A mission of the seven days. It shows as in progress until its day is open.
class ScrollItemDay7Mission : public ScrollItemMission {
public:
    void Refresh() override;

private:
    Event<>& ProgressChanged() const override;
    virtual int64_t GetProgress() const;
};

/// The grand prize, whose gauge counts the open days that are wholly cleared.
class ScrollItemDay7MissionAllClear : public ScrollItemDay7Mission {
    int64_t GetProgress() const override;
};

} // namespace Kel
