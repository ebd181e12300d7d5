#include "game/battle/effects/AnimTextMgr.h"

#include "game/battle/Game.h"
#include "game/core/Localize.h"
#include "game/data/User.h"

namespace Kel {

KEL_COMPONENT(AnimText)
KEL_COMPONENT(AnimTextMgr)

namespace {

constexpr int TEXT_MISS = 1000012;
constexpr float RISE = 0.25f;
constexpr float CEILING_GAP = 0.5f;
/// Keeps the numbers of quick hits from lying exactly on each other.
constexpr float SCATTER = 0.18f;

} // namespace

void AnimTextMgr::Play(Vec2 _position, eDmgType _dmgType, eDmgColorType _colorType, const BigInteger& _dmg)
{
    if (_dmgType == eDmgType::none)
        return PlayMiss(_position);
    if (!User::Instance().is_dmg_display)
        return;
    if (_dmgType != eDmgType::normal)
        _colorType = _dmgType == eDmgType::critical ? eDmgColorType::red : eDmgColorType::blue;
    Show(std::max(_colorType, eDmgColorType::white), Format("{0:#,#}", _dmg), _position);
}

void AnimTextMgr::PlayYellow(std::string_view _text, Vec2 _position)
{
    Show(eDmgColorType::yellow, _text, _position);
}

void AnimTextMgr::PlayMiss(Vec2 _position)
{
    PlayYellow(Localize::Get(TEXT_MISS), _position);
}

void AnimTextMgr::Show(eDmgColorType _colorType, std::string_view _text, Vec2 _position)
{
    _position += Vec2{m_scatter.Range(-SCATTER, SCATTER), m_scatter.Range(-SCATTER, 2 * SCATTER)};
    m_AnimTexts[ToInt(_colorType) - 1].Get().Play(_text, CheckDisplayLimitPosY(_position));
}

Vec2 AnimTextMgr::CheckDisplayLimitPosY(Vec2 _position)
{
    return {_position.x, std::min(_position.y + RISE, Game::Instance->GetDmgTextLimitY() - CEILING_GAP)};
}

} // namespace Kel
