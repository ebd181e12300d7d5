#pragma once

#include "engine/ui/Button.h"
#include "game/dungeons/hub/UnlockCondition.h"
#include "game/dungeons/mines/SlaveObj.h"
#include "game/ui/widgets/GoodsCounter.h"
#include "game/ui/widgets/UIGauge.h"

namespace Kel {

/// A mine's card. While it is shown, it is what makes the mine advance.
class ScrollItemAdventureMine : public OBJ {
public:
    void Set(int _id);
    /// The words of the card in the current language; the workers stay where they are.
    void RefreshLocalize();
    void ClickSet();
    void ClickCollect();

    /// For the guide.
    Child<Node> RectTransformButtonSet{this, "Workers"};

private:
    void OnLoad(const Element& _element) override;
    /// While shown the card follows its mine's level.
    void OnEnable() override;
    void OnDisable() override;
    void RefreshMember();
    /// Only for the card's own mine.
    void RefreshLv(int _id);
    void RefreshGauge();
    void RefreshStock();
    Sequence ProcessUpdate();

    Child<Text> m_TextName{this, "Name"};
    Child<Text> m_TextLv{this, "Level"};
    Child<UIGauge> m_UIGauge{this, "Exp"};
    Child<ImageCounter> m_Time{this, "Time"};
    Children<GoodsCounter> m_GoodsCounters{this, "Stock"};
    Child<UnlockCondition> m_UnlockCondition{this, "Lock"};
    Child<Node> m_RectTransformGoods{this, "Pit"};
    Child<Node> m_slaveTemplate{this, "Worker"};
    /// Says how to start, while no one works the mine.
    Child<Node> m_idle{this, "Idle"};
    Child<Button> m_ButtonCollect{this, "Collect"};
    std::vector<Ref<Node>> m_SlaveObjs;
    int m_ID = 0;
};

} // namespace Kel
