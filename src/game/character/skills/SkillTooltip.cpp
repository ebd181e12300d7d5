/*
 * Fills and places one shared box that describes an open skill, or tells the level that opens a
 * closed one, and sets its hold markers within the box's width.
 */
#include "game/character/skills/SkillTooltip.h"

#include "game/character/skills/Skill.h"
#include "game/core/Localize.h"
#include "game/core/Singleton.h"

namespace Kel {

KEL_COMPONENT(SkillTooltip)

namespace {

constexpr int TEXT_OPENS_AT_LV = 2018;

} // namespace

SkillTooltip& SkillTooltip::Instance()
{
    return InstanceFromLayout(m_instance, "SkillTooltip");
}

void SkillTooltip::Show(int _id, float _y)
{
    SetActive(true);
    m_Text->Set(Skill::IsOpen(_id) ? Skill::GetDetailDesc(_id)
                                   : Localize::Get(TEXT_OPENS_AT_LV, Skill::GetBook(_id).open_lv));
    m_RectTransformBg->SetPositionY(_y);
}

void SkillTooltip::Hide()
{
    m_RectTransformSkillHoldOn->SetActive(false);
    m_RectTransformSkillHoldOff->SetActive(false);
    SetActive(false);
}

void SkillTooltip::ShowMarker(Node& _marker, float _x)
{
    // The markers ride on the box, which is centred, and stay on the screen.
    const float half = GetNode().GetWidth() / 2;
    // Keeps the whole marker inside: a box 400 wide and a marker 40 wide give a reach of 180, so
    // 390 becomes 190, then 180.
    const float reach = half - _marker.GetWidth() / 2;
    _marker.SetPositionX(std::clamp(_x - half, -reach, reach));
    _marker.SetActive(true);
}

} // namespace Kel
