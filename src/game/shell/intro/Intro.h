#pragma once

#include "engine/animation/Figure.h"
#include "engine/animation/Particles.h"
#include "game/core/WND.h"
#include "game/shell/intro/DotText.h"

namespace Kel {

/// The story that a new account begins with: Scene/Intro. Played or skipped, it ends once, by setting the account up
/// and summoning its first weapons.
class Intro : public WND {
public:
    static constexpr int SCENE_ID = 1;

    int GetStep() const { return m_Step; }
    /// Goes on, once the line has been read.
    void ClickNext() override;
    void ClickSkip();

private:
    void OnLoad(const Element& _element) override;
    void OnStart() override;
    void OnAnimEventKnight(std::string_view _event, std::string_view _argument);
    void FinishScene1();

    Sequence ProcessScene1();
    /// The steps from one to the other, each a line that waits for a tap.
    Sequence ProcessLines(int _firstStep, int _lastStep, const char* _color);
    Sequence ProcessTouchMsg();
    Sequence ProcessWalkIn();
    void StopKnight();
    Sequence ProcessTransformation();
    Sequence ProcessRedFlash();
    Sequence ProcessFade(Ref<Node> _overlay, float _from, float _to);

    Child<Node> m_mist{this, "Mist"};
    Child<Node> m_bloodMoon{this, "BloodMoon"};
    Child<Figure> m_Knight{this, "Knight"};
    Child<Figure> m_Darklord{this, "Reaper"};
    Child<Particles> m_Corruption{this, "Corruption"};
    Child<DotText> m_DotText{this, "Line"};
    Child<Node> m_GameObjectArrow{this, "Arrow"};
    Child<Node> m_GameObjectTouchMsg{this, "Prompt"};
    Child<Node> m_flashOverlay{this, "Flash"};
    Child<Node> m_darkOverlay{this, "Dark"};

    int m_Step = 1;
    bool m_isWalking = false;
    bool m_isFinished = false;
    SequenceHandle m_SequenceKnight;
};

} // namespace Kel
