#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/OBJPooler.h"
#include "game/data/ItemData.h"
#include "game/ui/animation/AnimState.h"

namespace Kel {

/// One line of the feed. Its layout's clip hides it after a while.
class AcquiredItemInfoObj : public OBJ {
public:
    void Show(const ItemData& _item);
    /// Slides in from the left at that height.
    void MoveEnter(float _y);
    void MoveUp(float _y);
    /// Until it has come in, the edge of the screen cuts it on purpose.
    bool IsEntering() const { return GetNode().GetPosition().x < 0; }

private:
    Sequence ProcessMove(Vec2 _from, Vec2 _to);

    Child<Image> m_ImageIcon{this, "Icon"};
    Child<Text> m_TextAmount{this, "Amount"};
    Child<AnimState> m_AnimState{this, "."};
};

/// The column of the latest gains beside the battle, newest at the bottom.
class AcquiredItemInfoMgr : public OBJPooler<AcquiredItemInfoObj> {
public:
    static constexpr float ITEM_BASE_HEIGHT = 40;
    static inline Ref<AcquiredItemInfoMgr> Instance;

    void Show(const ItemData& _item);
    /// Lets go of the entries that now lie over the buttons down the left edge, after the feed was raised.
    void Fit();

private:
    void OnLoad(const Element& _element) override;
    /// Stacks the entries upward from the newest and keeps those that fit; without moves it only lets go of the rest.
    void Arrange(bool _moves);

    /// Newest first.
    std::vector<Ref<AcquiredItemInfoObj>> m_shown;
};

} // namespace Kel
