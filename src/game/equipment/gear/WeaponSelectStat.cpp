#include "game/equipment/gear/WeaponSelectStat.h"

namespace Kel {

KEL_COMPONENT(WeaponSelectStat)

namespace {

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
}

} // namespace Kel
