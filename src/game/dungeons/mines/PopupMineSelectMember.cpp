/*
 * Lets the player pick a mine's workers on a working copy of its list. Show takes the copy and
 * builds the slots and the candidates; a tap on either reaches ClickMember, which changes the
 * copy, and Refresh then refills the rows and the hourly yield. ClickNext writes the copy to the
 * mine, starts or stops it, saves, and runs the caller's action.
 */
#include "game/dungeons/mines/PopupMineSelectMember.h"

#include "engine/animation/Figure.h"
#include "game/core/Global.h"
#include "game/core/Localize.h"
#include "game/core/Util.h"
#include "game/data/User.h"
#include "game/dungeons/DungeonReport.h"
#include "game/dungeons/mines/HeroSlave.h"
#include "game/dungeons/mines/Mine.h"
#include "game/missions/Mission.h"
#include "game/ui/widgets/ShowOnly.h"

namespace Kel {

namespace {

/// Followed by each mine's label for its yield.
constexpr int TEXT_BEST_STAGE = 5025;

/// A worker's slot, or a candidate.
class ScrollItemMiningMember : public UIScrollItem {
public:
    /// 0 for an empty slot.
    void Set(int _slave, bool _isChecked, Callback<void(int)> _onClick)
    {
        m_onClick = std::move(_onClick);
        // Rows are refilled after each tap, so the rig is set only when the hero has changed. The
        // exchange also stores the id that the click handler passes on.
        if (std::exchange(ID, _slave) != _slave)
            m_Figure->SetRig(_slave > 0 ? HeroSlave::GetResName(_slave) : "");
        m_plusObj->SetActive(_slave <= 0);
        m_checkObj->SetActive(_isChecked);
        GetNode().SetTouchable(_slave > 0);
    }

private:
    void OnLoad(const Element&) override
    {
        // ID is read when the tap comes, so one handler serves whichever hero the row holds by
        // then.
        OnClick(".", {this, [this] { m_onClick(ID); }});
    }

    Child<Figure> m_Figure{this, "Hero"};
    Child<Node> m_plusObj{this, "Plus"};
    Child<Node> m_checkObj{this, "Check"};
    Callback<void(int)> m_onClick;
};

/// With one decimal, cut off, where the amounts are small.
std::string DescribeYield(int _mine, const BigInteger& _millionths)
{
    const BigInteger whole = _millionths / Mine::UNIT;
    const BigInteger rest = _millionths % Mine::UNIT;
    if (_mine == Mine::GOLD_MINE)
        return BigInteger::ToString(whole);
    // Dividing the rest by a tenth of UNIT leaves one digit: 2750000 gives 2 and 750000 / 100000 =
    // 7, shown as 2.7.
    return rest <= 0 ? whole.ToString() : Format("{0}.{1}", whole, rest / (Mine::UNIT / 10));
}

} // namespace

KEL_COMPONENT(ScrollItemMiningMember)
KEL_COMPONENT(PopupMineSelectMember)

void PopupMineSelectMember::Show(int _type, Action _onRefresh)
{
    Popup::Show(true, nullptr);
    m_type = _type;
    m_onRefresh = std::move(_onRefresh);
    m_miningSlaves = Mine::GetSlaves(_type);
    m_TextTitle->Set(
        Format("{0} {1}", Localize::Get(Mine::GetBook(_type).name_id), Global::GetStrLv(Mine::GetLv(_type))));
    m_TextStage->Set(Format("{0} : {1}", Localize::Get(TEXT_BEST_STAGE), User::Instance().best_stage));

    std::vector<int> candidates = HeroSlave::GetOpenList();
    // Heroes at work in another mine are left out, while this mine's own workers stay in the list
    // to be unticked.
    std::erase_if(candidates, [this](int _id) { return Mine::IsMiningMember(_id) && !IsChosen(_id); });

    const Callback<void(int)> onClick{this, &PopupMineSelectMember::ClickMember};
    // Reads the chosen list at each refresh, so the slots close up when someone in the middle is
    // taken out.
    const auto fillSlot = [this, onClick](ScrollItemMiningMember& _row) {
        _row.Set(_row.IDX < std::ssize(m_miningSlaves) ? m_miningSlaves[_row.IDX] : 0, false, onClick);
    };
    // The candidates are captured by value, because refreshes call this again after Show has
    // returned.
    const auto fillCandidate = [this, onClick, candidates](ScrollItemMiningMember& _row) {
        _row.Set(candidates.at(_row.IDX), IsChosen(candidates.at(_row.IDX)), onClick);
    };
    m_Slots->Set<ScrollItemMiningMember>(Mine::MAX_MINING_MEMBER_CNT, {this, fillSlot});
    m_Candidates->Set<ScrollItemMiningMember>(candidates.size(), {this, fillCandidate});
    m_hint->SetActive(!candidates.empty());
    Refresh();
}

bool PopupMineSelectMember::IsChosen(int _id) const
{
    return std::find(m_miningSlaves.begin(), m_miningSlaves.end(), _id) != m_miningSlaves.end();
}

void PopupMineSelectMember::ClickMember(int _id)
{
    // The erase tells whether the hero was chosen: if so, the tap has removed him; if not, he is
    // added while there is room.
    if (std::erase(m_miningSlaves, _id) == 0 && m_miningSlaves.size() < Mine::MAX_MINING_MEMBER_CNT)
        m_miningSlaves.push_back(_id);
    Refresh();
}

void PopupMineSelectMember::Refresh()
{
    m_Slots->RefreshItems();
    m_Candidates->RefreshItems();
    ShowOnly(m_buttonStatus, m_miningSlaves.empty() ? 0 : 1);

    // A preview from the number chosen, not from the workers the mine has now.
    const BigInteger perHour = Mine::GetValuePerMinute(m_type, m_miningSlaves.size(), Mine::GetLv(m_type)) * 60;
    // The label's id is offset by the mine's: mine 2 takes text 5025 + 2 = 5027.
    m_TextPerHour->Set(Format("{0} : {1}", Localize::Get(TEXT_BEST_STAGE + m_type), DescribeYield(m_type, perHour)));
}

void PopupMineSelectMember::ClickNext()
{
    // The workers must be in the record before StartMining, which looks there and stops a mine
    // that has none.
    Mine::SetSlaves(m_type, m_miningSlaves);
    const bool isMining = Mine::StartMining(m_type);
    Mine::Save(true);
    // An empty choice is saved as well, but gives no mission progress.
    if (isMining) {
        Mission::AddProgress(eMissionType::slave_mining, 1);
        Mission::Save(true);
        DungeonReport::WorkersAssigned();
        Util::PlaySFX("SFX_UI_008");
    }
    Confirm(m_onRefresh);
}

} // namespace Kel
