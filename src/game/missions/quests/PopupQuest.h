#pragma once

#include "game/missions/quests/PopupMissionTabs.h"

namespace Kel {

/// The daily, repeat and achievement quests.
class PopupQuest : public PopupMissionTabs {
public:
    void Show() override;

private:
    const std::vector<int>& GetIDs(int _tab) const override;
    bool IsReadyToReward(int _tab) const override;
    void Claim(int _id) override;
    void ClaimAll(int _tab) override;
};

} // namespace Kel
