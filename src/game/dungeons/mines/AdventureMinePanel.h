#pragma once

#include "game/dungeons/mines/ScrollItemAdventureMine.h"

namespace Kel {

/// The mines' tab. Its cards are set each time it is shown; a change of language only renews their words, so that the
/// workers keep walking where they were.
class AdventureMinePanel : public OBJ {
public:
    void RefreshLocalize();
    /// For the guide; null while the gold mine is closed.
    Node* GetRectTransformGoldSetButton() const;

private:
    void OnEnable() override;
    void OnDisable() override;

    Children<ScrollItemAdventureMine> m_ScrollItemAdventureMines{this, "Mine"};
};

} // namespace Kel
