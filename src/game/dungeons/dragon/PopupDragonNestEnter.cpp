/*
 * Fills the entry popup with the sealed passive skills and asks before a battle that one of them
 * would affect. Show matches seals, icons and names by index; ClickNext reads the seals again and
 * either starts at once or hands the start to a yes/no popup.
 */
#include "game/dungeons/dragon/PopupDragonNestEnter.h"

#include "game/battle/skills/SkillMgr.h"
#include "game/character/skills/Skill.h"
#include "game/core/Localize.h"
#include "game/dungeons/dragon/DungeonDragon.h"
#include "game/ui/popups/PopupYesNo.h"

namespace Kel {

KEL_COMPONENT(PopupDragonNestEnter)

namespace {

constexpr int TEXT_NOTICE = 306;
constexpr int TEXT_SEALED_SKILL_EQUIPPED = 1200051;

bool IsEquipped(int _skillId)
{
    return SkillMgr::Instance->IsPassiveContains(_skillId);
}

} // namespace

void PopupDragonNestEnter::Show()
{
    Open(eDungeonType::dragon_nest, nullptr);
    const std::vector<int> sealed = DungeonDragon::GetLockPassiveSkills();
    // Seals beyond the drawn skills are hidden and skipped, so sealed[i] is not read past its end.
    for (int i = 0; i < m_seals.size(); ++i) {
        m_seals[i]->SetActive(i < std::ssize(sealed));
        if (i >= std::ssize(sealed))
            continue;
        m_SkillIcons[i]->Set(sealed[i], 0);
        m_TextSkillNames[i]->SetTextId(Skill::GetBook(sealed[i]).name_id);
    }
}

void PopupDragonNestEnter::ClickNext()
{
    // Comes first so that a player who cannot enter is not asked about equipped skills.
    if (!Dungeon::IsPlayable(eDungeonType::dragon_nest))
        return;
    const Action enter{this, [this] { PopupDungeonEnter::ClickNext(); }};
    const std::vector<int> sealed = DungeonDragon::GetLockPassiveSkills();
    if (std::any_of(sealed.begin(), sealed.end(), IsEquipped))
        Popup::Make<PopupYesNo>().Show(true, Localize::Get(TEXT_NOTICE), Localize::Get(TEXT_SEALED_SKILL_EQUIPPED),
                                       enter);
    else
        enter();
}

} // namespace Kel
