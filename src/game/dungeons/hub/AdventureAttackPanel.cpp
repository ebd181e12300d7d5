/*
 * Lists the ambush areas, with progress and lock worked out from one number, the best ambush id
 * cleared. Refresh fills a row for each area, hides the spare rows and starts a sequence that
 * scrolls towards the furthest area reached.
 */
#include "game/dungeons/hub/AdventureAttackPanel.h"

#include "engine/animation/Figure.h"
#include "engine/records/Format.h"
#include "game/dungeons/ambush/DungeonHeroAttack.h"
#include "game/dungeons/ambush/PopupHeroAttack.h"
#include "game/dungeons/hub/UnlockCondition.h"

namespace Kel {

namespace {

constexpr int STAGES = DungeonHeroAttack::AREA_OFFSET_COUNT;

int GetClearId()
{
    return Dungeon::GetClearId(eDungeonType::hero_attack, 1);
}

} // namespace

class ScrollItemAdventureAttackArea : public OBJ {
public:
    void Set(int _area)
    {
        m_area = _area;
        const int start = DungeonHeroAttack::GetStartStageInArea(_area);
        m_TextTitle->Set(DungeonHeroAttack::GetAreaName(_area));
        m_TextSubTitle->Set(DungeonHeroAttack::GetAreaDesc(_area));
        // If STAGES were 10 and the area started at 11, a best id of 13 would give 3/10; 8 gives
        // -2, raised to 0, and 25 gives 15, cut to 10.
        m_TextProgress->Set(Format("{0}/{1}", std::clamp(GetClearId() - start + 1, 0, STAGES), STAGES));
        m_Leader->SetRig(DungeonHeroAttack::GetBook(start + STAGES - 1).monster_type.at(0));
        // An area opens once the ambush just before its first one is cleared: with start 11, a
        // best of 10 opens it and 9 leaves it locked.
        m_UnlockCondition->SetActive(start > GetClearId() + 1);
    }

private:
    void OnLoad(const Element&) override
    {
        OnClick("Enter", {this, [this] { Popup::Make<PopupHeroAttack>().Show(m_area); }});
    }

    Child<Text> m_TextTitle{this, "Name"};
    Child<Text> m_TextSubTitle{this, "Detail"};
    Child<Text> m_TextProgress{this, "Record"};
    Child<Figure> m_Leader{this, "Leader"};
    Child<UnlockCondition> m_UnlockCondition{this, "Lock"};
    int m_area = 0;
};

KEL_COMPONENT(ScrollItemAdventureAttackArea)
KEL_COMPONENT(AdventureAttackPanel)

void AdventureAttackPanel::Refresh()
{
    const int count = std::min(DungeonHeroAttack::GetMaxArea(), m_areas.size());
    for (int i = 0; i < m_areas.size(); ++i) {
        m_areas[i]->SetActive(i < count);
        if (i < count)
            m_areas[i]->As<ScrollItemAdventureAttackArea>().Set(i + 1);
    }
    // Without this, a second Refresh could leave two scroll sequences running at once.
    StopAllSequences();
    StartSequence(ProcessScrollToPlayable(count));
}

Sequence AdventureAttackPanel::ProcessScrollToPlayable(int _count)
{
    // The rows have their places once the panel has been laid out.
    co_await Wait::Frame();
    // The area before the first one that starts at or beyond the best stage opens at the top; past the last area, the
    // last one does.
    int first = 1;
    while (first <= _count && DungeonHeroAttack::GetStartStageInArea(first) < GetClearId())
        ++first;
    // With starts 1, 11 and 21 and a best of 15, first ends at 3 and row 1, the second area, goes
    // to the top. A best of 0 gives row -1, which the clamp below turns into position 0.
    const int rows = first > _count ? _count - 1 : first - 2;
    const Matrix toView = m_ScrollView->GetNode().GetWorldMatrix().Inverse();
    // Both rows are measured in the scroll view's own space, the one the content position uses. A
    // single row has no neighbour to measure from.
    const float pitch = _count > 1 ? toView.MapBounds(m_areas[1]->GetWorldRect()).min.y -
                                         toView.MapBounds(m_areas[0]->GetWorldRect()).min.y
                                   : 0;
    m_ScrollView->SetContentPosition(std::clamp(rows * std::abs(pitch), 0.0f, m_ScrollView->GetEndPosition()));
}

Node* AdventureAttackPanel::GetRectTransform() const
{
    return &m_areas[0]->Get("Enter");
}

} // namespace Kel
