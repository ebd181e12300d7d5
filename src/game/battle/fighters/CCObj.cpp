/*
 * Runs a timed condition as a coroutine: Activate ends the previous run, checks that the target
 * lives, floats the status word and starts ProcessUpdate. The base version only marks the target's
 * head, while the derived ones put their time between Interrupt and Release, which pause and
 * resume the target. SetTarget has to come before Activate, which uses the target at once.
 */
#include "game/battle/fighters/CCObj.h"

#include "engine/core/Element.h"
#include "game/core/Localize.h"
#include "game/core/Math.h"

namespace Kel {

void CCObj::OnLoad(const Element& _element)
{
    m_statusText = _element.GetInt("status");
}

void CCObj::Activate(float _duration)
{
    StopAllSequences();
    // For a dead target this also switches off a mark left from an earlier activation.
    SetActive(m_CharacterObjTarget->IsLive());
    if (!IsActive())
        return;
    AnimTextMgr::Instance->PlayYellow(Localize::Get(m_statusText), m_CharacterObjTarget->GetHead());
    StartSequence(ProcessUpdate(_duration));
}

Sequence CCObj::ProcessUpdate(float _duration)
{
    GetNode().SetWorldPosition(m_CharacterObjTarget->GetHead());
    co_await Wait::Seconds(_duration);
    SetActive(false);
}

void CCObj::Interrupt()
{
    m_CharacterObjTarget->Pause();
    // Older triggers are cleared first, so "hit" is not left competing with one set before the
    // pause.
    m_CharacterObjTarget->ResetTriggers();
    m_CharacterObjTarget->SetTrigger("hit");
}

void CCObj::Release()
{
    SetActive(false);
    m_CharacterObjTarget->Resume();
}

namespace {

class CCStun : public CCObj {
    Sequence ProcessUpdate(float _duration) override
    {
        GetNode().SetWorldPosition(m_CharacterObjTarget->GetHead());
        Interrupt();
        co_await Wait::Seconds(_duration);
        Release();
    }
};

class CCAirborne : public CCObj {
    static constexpr float HEIGHT = 0.5f;

    Sequence ProcessUpdate(float _duration) override
    {
        Interrupt();
        Lift(HEIGHT);
        co_await Wait::Seconds(_duration);
        Lift(0);
        Release();
    }

    /// The shadow and the whirl stay on the ground.
    void Lift(float _height)
    {
        m_CharacterObjTarget->GetNode().SetPositionY(_height);
        // The whirl and the shadow go down by as much as the fighter goes up: 0.5 gives them -0.5,
        // and Lift(0) brings all three back to 0.
        GetNode().SetPositionY(-_height);
        if (Node* shadow = m_CharacterObjTarget->GetShadowTransform())
            shadow->SetPositionY(-_height);
        m_CharacterObjTarget->ResetGaugePos();
    }
};

/// Always the same distance and time.
class CCKnockback : public CCObj {
    static constexpr float DISTANCE = 3;
    static constexpr float SECONDS = 0.5f;

    Sequence ProcessUpdate(float) override
    {
        GetNode().SetWorldPosition(m_CharacterObjTarget->GetHead());
        Interrupt();
        const float from = m_CharacterObjTarget->GetPosition().x;
        co_await Tween(SECONDS, [&](float _share) {
            // A quarter sine wave starts fast and slows down: after a third of the time the
            // fighter has covered 1.5 of the 3 units. Each step is measured from the starting
            // point, so no error builds up.
            m_CharacterObjTarget->SetPosX(from - DISTANCE * Math::Sin(_share * PI / 2));
        });
        Release();
    }
};

KEL_COMPONENT(CCObj)
KEL_COMPONENT(CCStun)
KEL_COMPONENT(CCAirborne)
KEL_COMPONENT(CCKnockback)

} // namespace

} // namespace Kel
