#pragma once

#include "game/missions/quests/ScrollItemMission.h"

namespace Kel {

/// A quest, with what a claim would pay now.
class ScrollItemQuest : public ScrollItemMission {
public:
    void Refresh() override;

private:
    Event<>& ProgressChanged() const override;
};

} // namespace Kel
