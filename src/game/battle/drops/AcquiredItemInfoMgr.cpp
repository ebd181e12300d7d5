#include "game/battle/drops/AcquiredItemInfoMgr.h"

#include "engine/records/Format.h"
#include "game/character/classes/PlayerClass.h"
#include "game/shell/menus/MenuTop.h"
#include "game/ui/SpriteTable.h"

namespace Kel {

KEL_COMPONENT(AcquiredItemInfoObj)
KEL_COMPONENT(AcquiredItemInfoMgr)

namespace {

constexpr int MOST_ENTRIES = 5;
constexpr float SHRINK_PER_ENTRY = 0.05f;
constexpr float GAP = 5;
constexpr float MOVE_SECONDS = 0.05f;
/// An entry slides in from beyond the edge of the screen.
constexpr float ENTRY_X = -200;
/// Room kept between the highest entry and the buttons down the left edge.
constexpr float CLEARANCE = 6;

Sprite GetIcon(const ItemData& _item)
{
    if (_item.type == eItemType::player_class) {
        const PlayerClass::Book& book = PlayerClass::GetBook(_item.id);
        return SpriteTable::GetNotoriety(static_cast<eRank>(book.rank), book.star);
    }
    return _item.type == eItemType::equip ? SpriteTable::GetEquip(_item.id) : SpriteTable::GetItem(_item.type);
}

/// The lower edge of the buttons down the left edge of the screen, in world units.
float LowestLeftButton()
{
    float lowest = std::numeric_limits<float>::infinity();
    if (!MenuTop::Instance || !MenuTop::Instance->RectTransformLeftButtons->IsActiveInHierarchy())
        return lowest;
    for (const Node* button : MenuTop::Instance->RectTransformLeftButtons->GetChildren())
        if (button->IsActiveInHierarchy())
            lowest = std::min(lowest, button->GetWorldRect().min.y);
    return lowest;
}

} // namespace

void AcquiredItemInfoObj::Show(const ItemData& _item)
{
    m_ImageIcon->SetSprite(GetIcon(_item));
    m_TextAmount->Set(Format("+{0:#,#0}", _item.amount));
    m_AnimState->Play("show");
}

void AcquiredItemInfoObj::MoveEnter(float _y)
{
    StopAllSequences();
    StartSequence(ProcessMove({ENTRY_X, _y}, {0, _y}));
}

void AcquiredItemInfoObj::MoveUp(float _y)
{
    StopAllSequences();
    StartSequence(ProcessMove({0, GetNode().GetPosition().y}, {0, _y}));
}

Sequence AcquiredItemInfoObj::ProcessMove(Vec2 _from, Vec2 _to)
{
    GetNode().SetPosition(_from);
    co_await Tween(MOVE_SECONDS, [&](float _share) { GetNode().SetPosition(Lerp(_from, _to, _share)); });
}

void AcquiredItemInfoMgr::OnLoad(const Element& _element)
{
    OBJPooler::OnLoad(_element);
    Instance = this;
}

void AcquiredItemInfoMgr::Show(const ItemData& _item)
{
    std::erase_if(m_shown, [](const AcquiredItemInfoObj* _entry) { return !_entry->IsActive(); });
    m_shown.emplace(m_shown.begin(), &Get());
    m_shown.front()->Show(_item);

    Arrange(true);
}

void AcquiredItemInfoMgr::Fit()
{
    Arrange(false);
}

void AcquiredItemInfoMgr::Arrange(bool _moves)
{
    // The feed grows upward from above the skill bar. A menu raises the bar under the buttons down the left edge, and
    // then the older entries go early rather than lie over them.
    const float worldScale = GetNode().GetWorldScale().y;
    const float ceiling = LowestLeftButton() - CLEARANCE * worldScale;
    const float base = GetNode().GetWorldPosition().y;

    float height = 0;
    for (int i = 0; i < std::ssize(m_shown); ++i) {
        AcquiredItemInfoObj& entry = *m_shown[i];
        const float scale = 1 - SHRINK_PER_ENTRY * static_cast<float>(i);
        const float top = base + (height + scale * entry.GetNode().GetHeight() / 2) * worldScale;
        const bool fits = i < MOST_ENTRIES && top <= ceiling;
        if (_moves) {
            entry.SetActive(fits);
            entry.GetNode().SetScale(scale);
            i == 0 ? entry.MoveEnter(height) : entry.MoveUp(height);
        } else if (!fits) {
            entry.SetActive(false);
        }
        height += scale * ITEM_BASE_HEIGHT + GAP;
    }
    // Children are drawn in order, so the newest entry, which slides in over the one that moves up, goes last.
    if (_moves)
        for (auto entry = m_shown.rbegin(); entry != m_shown.rend(); ++entry)
            if ((*entry)->IsActive())
                (*entry)->GetNode().SetAsLastSibling();
}

} // namespace Kel
