/*
 * Lists gained skills, one row for each id, with the rows hidden by Show and revealed together
 * with the sound in OnShow.
 */
#include "game/character/skills/PopupSkillGet.h"

#include "game/character/skills/Skill.h"
#include "game/core/Util.h"

namespace Kel {

KEL_COMPONENT(ScrollItemSkillGet)
KEL_COMPONENT(PopupSkillGet)

void ScrollItemSkillGet::Set(int _id)
{
    ID = _id;
    m_SkillIcon->Set(ID, 0);
    m_TextName->Set(Skill::GetName(ID));
}

void PopupSkillGet::Show(const std::vector<int>& _ids, Action _onClose)
{
    Popup::Show(true, std::move(_onClose));
    // Captures a copy of the ids, because the single-id overload passes a temporary that is gone
    // once Show returns.
    m_UIVScroll->Set<ScrollItemSkillGet>(std::ssize(_ids),
                                         [_ids](ScrollItemSkillGet& _row) { _row.Set(_ids.at(_row.IDX)); });
    SetRowsShown(false);
}

void PopupSkillGet::OnShow()
{
    SetRowsShown(true);
    Util::PlayLimitSFX("SFX_UI_skill_acheive");
}

void PopupSkillGet::SetRowsShown(bool _isShown)
{
    for (UIScrollItem* row : m_UIVScroll->GetItems())
        row->SetActive(_isShown);
}

} // namespace Kel
