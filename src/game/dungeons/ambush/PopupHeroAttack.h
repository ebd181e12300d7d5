#pragma once

#include "engine/animation/Figure.h"
#include "game/dungeons/hub/EntryCost.h"
#include "game/ui/assets/SpriteChoice.h"
#include "game/ui/lists/UIVScroll.h"
#include "game/ui/popups/Popup.h"

namespace Kel {

/// The ten stages of an area, and the hero and rewards of the selected one.
class PopupHeroAttack : public Popup {
public:
    /// Selects the stage that is up next, or the nearest to it in this area.
    void Show(int _area);
    void ClickItem(int _id);
    void ClickNext() override;

private:
    void RefreshHero(const std::string& _figure, bool _isKnown);

    Child<Text> m_TextTitle{this, "Title"};
    Child<SpriteChoice> m_SpriteAreas{this, "Area"};
    Child<Text> m_TextListTitle{this, "Progress"};
    Child<UIVScrollFixed> m_UIVScrollFixed{this, "Stages"};
    Child<Text> m_TextStageName{this, "StageName"};
    Child<ImageCounter> m_Weapon{this, "Weapon"};
    Child<Figure> m_Hero{this, "Hero"};
    Child<Text> m_TextHeroName{this, "HeroName"};
    Child<Text> m_TextHeroDesc{this, "HeroDesc"};
    Child<GoodsCounter> m_Dia{this, "Dia"};
    Child<GoodsCounter> m_Ruby{this, "Ruby"};
    Child<Node> m_successObj{this, "Won"};
    Child<EntryCost> m_Cost{this, "Cost"};
    /// Locked, playable, cleared.
    Children<Node> m_buttonStatus{this, "Play"};
    int m_selectId = 0;
};

} // namespace Kel
