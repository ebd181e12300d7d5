#pragma once

#include "game/ui/lists/UIScrollItem.h"
#include "game/ui/widgets/ItemCard.h"
#include "game/ui/widgets/UIGauge.h"

namespace Kel {

/// What the rows of quests and of the seven-day missions share: the piece <mission-row>. Its ID is that of the
/// mission, whose progress it follows while it is shown.
class ScrollItemMission : public UIScrollItem {
public:
    enum class eStatus { in_progress, ready, claimed };

    void Set(int _id, Callback<void(ScrollItemMission&)> _onClickReceive);
    virtual void Refresh() = 0;
    void SetStatus(eStatus _status);
    void ClickReceive() { m_onClickReceive(*this); }

protected:
    void OnLoad(const Element& _element) override;
    void OnEnable() override;
    void OnDisable() override;

    /// The event of the mission that the row shows.
    virtual Event<>& ProgressChanged() const = 0;
    void ShowProgress(const BigInteger& _progress, const BigInteger& _goal, std::string_view _goalText = {});

    Child<ItemCard> m_ItemCard{this, "Card", OPTIONAL};
    Child<Text> m_TextTitle{this, "Description"};

private:
    Child<UIGauge> m_UIGauge{this, "Progress"};
    Children<Node> m_groupStatus{this, "Status"};
    Children<Node> m_GameObjectReadyToRewardEffects{this, "ReadyEffect"};
    Callback<void(ScrollItemMission&)> m_onClickReceive;
};

} // namespace Kel
