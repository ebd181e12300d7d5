#include "game/ui/widgets/GradeStar.h"

#include "game/ui/SpriteTable.h"

namespace Kel {

KEL_COMPONENT(GradeStar)

void GradeStar::Set(int _rank, int _star)
{
    ShowStars(SpriteTable::GetCardStar(static_cast<eRank>(_rank)), _star);
}

void GradeStar::SetEx(int _rank, int _star)
{
    const auto rank = static_cast<eRank>(_rank);
    ShowStars(SpriteTable::GetNotorietyStar(rank, _star), rank >= eRank::legendary ? std::min(_star, 1) : _star);
}

void GradeStar::ShowStars(const Sprite& _sprite, int _count)
{
    // One star's width apart and centred on the count, also for a count beyond the stars there are.
    const Node& first = m_Images[0]->GetNode();
    const float width = first.GetSize().x * first.GetScale().x;
    for (int i = 0; i < m_Images.size(); ++i) {
        m_Images[i]->SetSprite(_sprite);
        m_Images[i]->SetActive(i < _count);
        m_Images[i]->GetNode().SetPositionX(static_cast<float>(1 - _count) * width / 2 + static_cast<float>(i) * width);
    }
}

} // namespace Kel
