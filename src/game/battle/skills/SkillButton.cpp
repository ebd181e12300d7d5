/*
 * Draws one slot of the skill bar and turns touches on it into actions. A click passes the slot
 * number to the callback given to Set, while a press held for DELAY_TIME flips the skill's hold
 * state and has SkillMgr bind or start the slot again. Fill, texts and the duration gauge are
 * driven from outside through the setters. An ID of 0 or less marks an empty slot, for which press
 * and click do nothing.
 */
#include "game/battle/skills/SkillButton.h"

#include "engine/scene/Screen.h"
#include "engine/ui/Button.h"
#include "game/battle/skills/SkillMgr.h"
#include "game/character/skills/Skill.h"
#include "game/character/skills/SkillTooltip.h"
#include "game/core/Util.h"
#include "game/ui/SpriteTable.h"

namespace Kel {

KEL_COMPONENT(SkillButton)

namespace {

constexpr float FLASH_SECONDS = 0.2f;
constexpr float TOOLTIP_GAP = 15;
constexpr float HOLD_POP_SECONDS = 0.2f;
constexpr float HOLD_POP_SCALE = 2;
constexpr float HOLD_FADE_SECONDS = 0.5f;

} // namespace

void SkillButton::OnLoad(const Element&)
{
    Button& button = GetNode().As<Button>();
    button.Pressed.Add({this, &SkillButton::OnPointerDown});
    button.Released.Add({this, &SkillButton::OnPointerUp});
    button.Clicked.Add({this, &SkillButton::OnPointerClick});
}

void SkillButton::Set(int _slot, int _id, Callback<void(int)> _onClick)
{
    Slot = _slot;
    ID = _id;
    m_onClick = std::move(_onClick);
    // Flash, hold and mark sequences of the former skill end here. A flash cut short never reaches
    // the line that hides its light, so the light is hidden by hand below.
    StopAllSequences();
    m_ImageIcon->SetSprite(_id > 0 ? SpriteTable::GetSkill(_id) : Sprite());
    m_ImageFill->SetSprite(m_ImageIcon->GetSprite());
    m_ImageLight->SetActive(false);
    m_AnimParticleOnNoti->Stop();
    Reset();
}

void SkillButton::Reset()
{
    SetFill(0);
    SetText("");
    ShowDurationGauge(false);
}

void SkillButton::SetLock(bool _b)
{
    m_Lock->SetActive(_b);
    if (_b)
        SetFill(0);
}

void SkillButton::SetHold(bool _b)
{
    if (!m_ImageHold)
        return;
    m_ImageHold->SetActive(_b);
    m_ImageHold->SetAlpha(1);
    m_ImageHold->SetScale(1);
    if (_b)
        SetFill(0);
}

void SkillButton::ShowActivate()
{
    m_ActivateSequence.Stop();
    m_ActivateSequence = StartSequence(ProcessFlash());
}

Sequence SkillButton::ProcessFlash()
{
    m_ImageLight->SetActive(true);
    co_await Tween(FLASH_SECONDS, [this](float _share) { m_ImageLight->SetAlpha(Lerp(1.0f, 0.5f, _share)); });
    m_ImageLight->SetActive(false);
}

void SkillButton::OnPointerDown()
{
    if (ID <= 0)
        return;
    SkillTooltip::Instance().Show(ID, Screen::WorldToScreenPoint(GetNode().GetWorldRect().max).y + TOOLTIP_GAP);
    m_HoldSequence.Stop();
    if (m_ImageHold && Skill::IsOpen(ID))
        m_HoldSequence = StartSequence(ProcessHold());
}

void SkillButton::OnPointerUp()
{
    SkillTooltip::Instance().Hide();
    m_HoldSequence.Stop();
}

void SkillButton::OnPointerClick()
{
    // A long press may just have put the skill on hold, and a click that follows its release must
    // not fire it.
    if (ID <= 0 || Skill::IsHold(ID))
        return;
    Util::PlaySFX("SFX_UI_001");
    m_onClick(Slot);
}

Sequence SkillButton::ProcessHold()
{
    co_await Wait::RealSeconds(DELAY_TIME);
    // The new state is stored before SkillMgr is called, because both calls read it:
    // StartActiveSkill returns at once for a slot that is still on hold.
    const bool isHeld = !Skill::IsHold(ID);
    Skill::SetHold(ID, isHeld);
    if (isHeld)
        SkillMgr::Instance->ResetActiveSkill(Slot, ID);
    else
        SkillMgr::Instance->StartActiveSkill(Slot);
    // Binding the slot again stops this sequence at its next wait, so the mark moves in one of its own.
    StartSequence(ProcessHoldMark(isHeld));
    const float x = Screen::WorldToScreenPoint(GetNode().GetWorldRect().Center()).x;
    isHeld ? SkillTooltip::Instance().ShowHoldOn(x) : SkillTooltip::Instance().ShowHoldOff(x);
    Util::PlaySFX("SFX_UI_equip");
}

Sequence SkillButton::ProcessHoldMark(bool _isHeld)
{
    // In frames rather than game time, so that the mark answers the finger in a pause too.
    Node& mark = *m_ImageHold;
    mark.SetActive(true);
    mark.SetTint({});
    // Going on hold shrinks the mark from double size: 0.1 s into the 0.2 s pop, the share is 0.5
    // and the scale 1.5. Coming off hold keeps the size and fades the alpha to 0 over 0.5 s.
    mark.SetScale(_isHeld ? HOLD_POP_SCALE : 1);
    const float seconds = _isHeld ? HOLD_POP_SECONDS : HOLD_FADE_SECONDS;
    for (float t = 0; t < seconds;) {
        co_await Wait::Frame();
        t += DELTA_TIME;
        const float share = std::min(t / seconds, 1.0f);
        _isHeld ? mark.SetScale(Lerp(HOLD_POP_SCALE, 1.0f, share)) : mark.SetAlpha(1 - share);
    }
    mark.SetActive(_isHeld);
    // After a fade the alpha is 0, so it is restored once the mark is hidden.
    mark.SetAlpha(1);
}

} // namespace Kel
