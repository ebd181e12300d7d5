/*
 * Lets the player tick ranks and merges all items of one kind in one go. The ticks are not copied
 * into the popup: GetTicks returns the list inside the user's data, and the toggles write straight
 * to it. Each change leads to Refresh, which asks a MergeRun whether either button has anything to
 * do. A merge makes a new run, finishes it, and then tells the caller.
 */
#include "game/equipment/gear/PopupMerge.h"

#include "game/core/Localize.h"
#include "game/core/Util.h"
#include "game/data/User.h"
#include "game/ui/popups/Toast.h"

namespace Kel {

KEL_COMPONENT(PopupMerge)

namespace {

constexpr int TEXT_FIRST_TITLE = 1200038;
constexpr int TEXT_MERGED = 1200045;

} // namespace

void PopupMerge::OnLoad(const Element& _element)
{
    Popup::OnLoad(_element);
    OnClick("MergeSelected", &PopupMerge::ClickMergeSelect);
    OnClick("MergeAll", &PopupMerge::ClickMergeAll);
}

void PopupMerge::Show(eMergeType _type, Action _onMerge)
{
    Popup::Show(true, nullptr);
    m_eMergeType = _type;
    m_onMerge = std::move(_onMerge);
    // The title texts follow the order of eMergeType from its first kind: hammer, 3, gives
    // 1200040, and player_class, 7, gives 1200044.
    m_TextTitle->SetTextId(TEXT_FIRST_TITLE + ToInt(_type) - 1);
    // Needs m_eMergeType to be set, as it decides whether the class ticks or the equipment ticks
    // are loaded.
    for (int idx = 0; idx < m_UIButtonToggles.size(); ++idx)
        SetToggle(idx);
    Refresh();
}

std::vector<bool>& PopupMerge::GetTicks() const
{
    User::Data& user = User::Instance();
    return m_eMergeType == eMergeType::player_class ? user.arr_class_merge_status : user.arr_equip_merge_status;
}

MergeRun::Ranks PopupMerge::GetTickedRanks() const
{
    MergeRun::Ranks ranks;
    // Fills every entry, which the array needs because it starts uninitialised. The stored list
    // must have at least six ticks, or at() throws.
    for (size_t idx = 0; idx < ranks.size(); ++idx)
        ranks[idx] = GetTicks().at(idx);
    return ranks;
}

void PopupMerge::SetToggle(int _idx)
{
    m_UIButtonToggles[_idx]->Set(GetTicks().at(_idx));
    m_UIButtonToggles[_idx]->SetOnClick({this, [this, _idx](bool _isOn) {
                                             GetTicks().at(_idx) = _isOn;
                                             Refresh();
                                         }});
}

void PopupMerge::Refresh()
{
    // This run only answers questions and is dropped without merging.
    const MergeRun run(m_eMergeType);
    m_buttonSelected->SetInteractable(run.CanMerge(GetTickedRanks()));
    m_buttonAll->SetInteractable(run.CanMerge(MergeRun::ALL_RANKS));
}

void PopupMerge::Merge(const MergeRun::Ranks& _ranks)
{
    MergeRun run(m_eMergeType);
    run.MergeAll(_ranks);
    run.Finish();

    // The merges have used up copies, so the buttons are checked again and go dead if nothing is
    // left to merge.
    Refresh();
    m_onMerge();
    Toast::Instance().Show(Localize::Get(TEXT_MERGED));
    Util::PlayLimitSFX("SFX_UI_013");
}

} // namespace Kel
