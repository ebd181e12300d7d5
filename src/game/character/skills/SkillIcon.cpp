/*
 * Draws one skill as picture, frame and level text; the one-argument Set looks up the present
 * level and passes on to the other.
 */
#include "game/character/skills/SkillIcon.h"

#include "game/character/skills/Skill.h"
#include "game/core/Global.h"
#include "game/ui/SpriteTable.h"
#include "game/ui/widgets/CardFrame.h"

namespace Kel {

KEL_COMPONENT(SkillIcon)

void SkillIcon::Set(int _id)
{
    Set(_id, Skill::GetLv(_id));
}

void SkillIcon::Set(int _id, int _lv)
{
    ID = _id;
    const bool isEmpty = ID <= 0;
    // An empty slot keeps the picture it had, in black.
    m_ImageIcon->SetColor(isEmpty ? Color{0, 0, 0, 1} : Color{});
    if (!isEmpty)
        m_ImageIcon->SetSprite(SpriteTable::GetSkill(ID));
    // An empty slot has no table row to ask, so it takes the normal frame.
    SetCardFrame(*m_ImageFrame, isEmpty ? eRank::normal : static_cast<eRank>(Skill::GetBook(ID).rank));
    RefreshLv(isEmpty ? 0 : _lv);
}

void SkillIcon::RefreshLv(int _lv)
{
    m_TextLv->Set(_lv > 0 ? Global::GetStrLv(_lv) : "");
}

void SkillIcon::RefreshLv()
{
    // Does nothing for an empty slot, whose text Set has already cleared.
    if (ID > 0)
        RefreshLv(Skill::GetLv(ID));
}

} // namespace Kel
