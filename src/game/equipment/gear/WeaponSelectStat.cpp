#include "game/equipment/gear/WeaponSelectStat.h"

namespace Kel {

KEL_COMPONENT(WeaponSelectStat)

namespace {

/// Between the longest label and the first star.
constexpr float LABEL_GAP = 5;

void ShowStars(const Children<Node>& _stars, int _count)
{
    for (int idx = 0; idx < _stars.size(); ++idx)
        _stars[idx]->SetActive(idx < _count);
}

} // namespace

void WeaponSelectStat::Set(int _atk, int _spd, int _range)
{
    ShowStars(m_AtkStars, _atk);
    ShowStars(m_SpdStars, _spd);
    ShowStars(m_RangeStars, _range);
    if (!m_isLeft)
        return;

    // The labels keep their full size in every language, and the stars follow the longest of them.
    float widest = 0;
    for (const Ref<Text>& name : m_TextNames)
        widest = std::max(widest, name->PreferredWidth());
    m_RectTransformStarRoot->SetPositionX(widest + LABEL_GAP);
}

} // namespace Kel
