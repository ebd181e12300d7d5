/*
 * Fills one cell from a content's row and takes its claimed and locked look from ContentsMap. Set
 * stores the content type that Refresh and ClickReceive read, so it has to come first. A claim
 * ends in Refresh, which redraws the cell from the new state.
 */
#include "game/missions/contents/ScrollItemContentsMap.h"

#include "engine/records/Format.h"
#include "game/core/Localize.h"
#include "game/equipment/gear/Equip.h"
#include "game/missions/Mission.h"
#include "game/missions/contents/ContentsMap.h"
#include "game/missions/rewards/MissionReward.h"
#include "game/ui/widgets/ShowOnly.h"

namespace Kel {

KEL_COMPONENT(ScrollItemContentsMap)

namespace {

constexpr int TEXT_REACH_LEVEL = 77;
constexpr int TEXT_REACH_STAGE = 78;
constexpr int TEXT_OPEN_WEAPON = 79;

std::string GetConditionText(const ContentsMap::Book& _book)
{
    // Names the first condition the row has, met or not, in the order of GetUnmetCondition. A row
    // with only a guide step gets an empty text.
    if (_book.open_lv > 0)
        return Localize::Get(TEXT_REACH_LEVEL, _book.open_lv);
    if (_book.open_stage > 0)
        return Localize::Get(TEXT_REACH_STAGE, _book.open_stage);
    if (_book.open_weapon > 0)
        return Localize::Get(TEXT_OPEN_WEAPON, Equip::GetTypeName(static_cast<eEquipType>(_book.open_weapon)));
    return {};
}

} // namespace

void ScrollItemContentsMap::OnLoad(const Element&)
{
    OnClick("Claim", &ScrollItemContentsMap::ClickReceive);
}

void ScrollItemContentsMap::Set(eContentsType _contentsType)
{
    m_eContentsType = _contentsType;
    const ContentsMap::Book& book = ContentsMap::GetBook(_contentsType);
    m_TextTitle->SetTextId(book.name_id);
    m_TextCondition->Set(GetConditionText(book));
    m_GoodsCounterReward->Set(eItemType::dia, Format("x{0}", book.reward_dia));
    Refresh();
}

void ScrollItemContentsMap::Refresh()
{
    // A closed content also shows entry 0, the claim button, together with the lock.
    ShowOnly(m_buttonStatus, ContentsMap::IsRewarded(m_eContentsType) ? 1 : 0);
    m_lock->SetActive(!ContentsMap::IsOpen(m_eContentsType));
}

void ScrollItemContentsMap::ShowLine(bool _right, bool _bottom)
{
    m_lineRight->SetActive(_right);
    m_lineBottom->SetActive(_bottom);
}

void ScrollItemContentsMap::ClickReceive()
{
    // Needed because the button is there for closed contents as well.
    if (!ContentsMap::IsReadyToReward(m_eContentsType))
        return;

    Mission::AddProgress(eMissionType::get_contents_map_reward, 1);
    Mission::Save(true);
    // ApplyReward runs as an argument, so the claim is marked and saved before the granting
    // begins.
    GrantMissionReward("컨텐츠 맵 보상", "ContentsMap_Reward", ContentsMap::ApplyReward(m_eContentsType));
    Refresh();
}

} // namespace Kel
