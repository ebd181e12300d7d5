#pragma once

#include "game/dungeons/Dungeon.h"
#include "game/ui/panels/LivePanel.h"

namespace Kel {

/// The six dungeons that are paid for on entry.
class AdventureChallengePanel : public LivePanel {
public:
    void Refresh() override;

    // Null for a dungeon that is not open.
    Node* GetRectTransformSettingButton(eDungeonType _type) const;
    Node* GetRectTransformEnterButton(eDungeonType _type) const;

private:
    Children<Node> m_rows{this, "Dungeon"};
};

} // namespace Kel
