/*
 * Borrows the passive icon group from SkillMgr so that the player can tap a slot in it. Show moves
 * the group into this popup and lays a highlight of the same size over it; a tap there is matched
 * to an icon by position. Each way out goes through ReturnIconGroup, which hands the group back.
 */
#include "game/character/skills/PopupSkillMountSelect.h"

#include "engine/scene/Screen.h"
#include "engine/ui/Input.h"
#include "game/battle/skills/SkillMgr.h"
#include "game/character/skills/SkillSlot.h"
#include "game/core/Localize.h"
#include "game/ui/popups/Toast.h"

namespace Kel {

KEL_COMPONENT(PopupSkillMountSelect)

namespace {

constexpr int TEXT_OPENS_AT_LV = 2018;

} // namespace

void PopupSkillMountSelect::OnLoad(const Element& _element)
{
    Popup::OnLoad(_element);
    OnClick("Highlight", &PopupSkillMountSelect::ClickHighlight);
}

void PopupSkillMountSelect::OnDestroy()
{
    ReturnIconGroup();
    Popup::OnDestroy();
}

void PopupSkillMountSelect::Show(int _skillId, Callback<void(int)> _onMount, Action _onCancel)
{
    Popup::Show(false, std::move(_onCancel));
    m_onMount = std::move(_onMount);
    m_SkillIcon->Set(_skillId);

    m_RectTransformIconGroup = SkillMgr::Instance->GetPassiveIconGroup();
    m_RectTransformIconGroup->SetParent(m_panel, true);
    m_RectTransformHighlight->SetSize(m_RectTransformIconGroup->GetSize());
    m_RectTransformHighlight->SetWorldPosition(m_RectTransformIconGroup->GetWorldRect().Center());
    // Comes last among the siblings, after the icon group that has just joined them.
    m_RectTransformHighlight->SetAsLastSibling();
}

void PopupSkillMountSelect::ClickHighlight()
{
    const int slot = FindSlotAtPointer();
    // A tap between the icons is ignored and the popup stays open, as it does after the message
    // for a closed slot.
    if (slot == 0)
        return;
    if (!SkillSlot::IsOpen(slot)) {
        Toast::Instance().Show(Localize::Get(TEXT_OPENS_AT_LV, SkillSlot::GetOpenLv(slot)));
        return;
    }
    // The bar gets its icons back before the callback hears of the slot.
    ReturnIconGroup();
    m_onMount(slot);
    Confirm(nullptr);
}

void PopupSkillMountSelect::ClickBack()
{
    ReturnIconGroup();
    Hide();
}

int PopupSkillMountSelect::FindSlotAtPointer() const
{
    const std::vector<Node*>& icons = m_RectTransformIconGroup->GetChildren();
    for (int i = 0; i < std::min<int>(std::ssize(icons), SkillSlot::MAX_SLOT_CNT); ++i)
        if (icons[i]->GetWorldRect().Contains(Screen::ScreenToWorldPoint(Input::PointerPosition())))
            return i + 1;
    return 0;
}

void PopupSkillMountSelect::ReturnIconGroup()
{
    // Clearing the reference first makes repeated calls harmless: OnDestroy calls this again after
    // a pick or a step back. SkillMgr may already be gone by then, hence the second test.
    if (std::exchange(m_RectTransformIconGroup, nullptr) && SkillMgr::Instance)
        SkillMgr::Instance->AttachPassiveIconGroup();
}

} // namespace Kel
