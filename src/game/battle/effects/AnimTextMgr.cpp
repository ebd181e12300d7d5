#include "game/battle/effects/AnimTextMgr.h"

#include "engine/time/Clock.h"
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
/// Texts asked for this close to each other, this soon after the first, would cover each other while they pop.
constexpr float SAME_SPOT = 0.3f;
constexpr double TOGETHER_SECONDS = 0.1;
/// A taller column would climb into the view of the fighters above.
constexpr int MOST_ROWS = 3;
constexpr float STACK_GAP = 0.05f;

/// Columns beside the first alternate right and left: 0, 1, -1, 2, -2 and so on.
float ColumnShift(int _column)
{
    const float side = static_cast<float>((_column + 1) / 2);
    return _column % 2 == 1 ? side : -side;
}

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
    AnimText& text = m_AnimTexts[ToInt(_colorType) - 1].Get();
    text.SetText(_text);
    text.Play(Place(_position, text.GetSize()));
}

Vec2 AnimTextMgr::Place(Vec2 _spot, Vec2 _size)
{
    const Vec2 start = CheckDisplayLimitPosY(_spot);
    const double now = Clock::Time();
    std::erase_if(m_stacks, [&](const Stack& _stack) { return now - _stack.time > TOGETHER_SECONDS; });
    const auto isNear = [&](const Stack& _stack) {
        return std::abs(_stack.spot.x - _spot.x) < SAME_SPOT && std::abs(_stack.spot.y - _spot.y) < SAME_SPOT;
    };
    const auto stack = std::find_if(m_stacks.begin(), m_stacks.end(), isNear);
    if (stack == m_stacks.end()) {
        m_stacks.push_back({_spot, start, now, 1, 0, start.y + _size.y / 2, start.y - _size.y / 2, _size.x});
        return start;
    }

    // A text stands centred on its position, so the next one clears half of each. A column grows upward while it
    // stays under the ceiling, then downward; a full one starts the next column at the first text's height.
    const float ceiling = Game::Instance->GetDmgTextLimitY() - CEILING_GAP;
    stack->width = std::max(stack->width, _size.x);
    float y = stack->top + STACK_GAP + _size.y / 2;
    if (stack->row == MOST_ROWS) {
        stack->row = 0;
        ++stack->column;
        y = stack->base.y;
        stack->top = stack->bottom = y;
    } else if (y > ceiling) {
        y = stack->bottom - STACK_GAP - _size.y / 2;
    }
    stack->top = std::max(stack->top, y + _size.y / 2);
    stack->bottom = std::min(stack->bottom, y - _size.y / 2);
    ++stack->row;
    return {stack->base.x + ColumnShift(stack->column) * (stack->width + STACK_GAP), y};
}

Vec2 AnimTextMgr::CheckDisplayLimitPosY(Vec2 _position)
{
    return {_position.x, std::min(_position.y + RISE, Game::Instance->GetDmgTextLimitY() - CEILING_GAP)};
}

} // namespace Kel
