/*
 * Holds what fighters share: taking damage, measuring reach and handing out crowd control effects.
 * AddDmg lowers Hp first, then calls the virtual Hit, Die and RefreshHpGauge, where subclasses add
 * their own behaviour. Effects sit in one slot per eCCType, and the queries read those slots
 * without creating anything.
 */
#include "game/battle/fighters/CharacterObj.h"

#include "engine/scene/Layout.h"
#include "game/battle/fighters/CCObj.h"

namespace Kel {

Vec2 CharacterObj::GetBoxSize() const
{
    const Vec2 scale = m_Figure->GetNode().GetScale();
    // A figure mirrored by a negative x scale still gets a positive width: scale -2 on a box 1
    // wide gives 2.
    return m_Figure->GetBoxSize() * Vec2{std::abs(scale.x), scale.y};
}

bool CharacterObj::Reaches(const CharacterObj& _other) const
{
    return _other.GetPosition().x <= GetHitMax().x + AtkRange + RANGE_TOLERANCE;
}

BigInteger CharacterObj::AddDmg(eDmgType _dmgType, eDmgColorType _colorType, const BigInteger& _dmg, bool _dmgTextHead)
{
    if (CurrStatus > eStatus::atk)
        return 0;
    // Hp stops at 0, but the full damage is returned: 50 against 30 leaves 0 and gives 50.
    Hp = std::max<BigInteger>(Hp - _dmg, 0);
    Hit();
    if (Hp == 0)
        Die();
    RefreshHpGauge();
    if (_dmg > 0)
        AnimTextMgr::Instance->Play(_dmgTextHead ? GetHead() : GetBoundCenter(), _dmgType, _colorType, _dmg);
    return _dmg;
}

CCObj& CharacterObj::GetCCObj(eCCType _type)
{
    constexpr std::array LAYOUTS{"Battle/CCAirborne", "Battle/CCKnockback", "Battle/CCShield", "Battle/CCStealth",
                                 "Battle/CCStun"};
    // There is no layout for none, so airborne, 1, takes entry 0; the slots below keep the
    // unshifted index.
    const char* layout = LAYOUTS.at(ToInt(_type) - 1);
    Ref<CCObj>& effect = m_CCObjs[ToInt(_type)];
    if (!effect)
        effect = &Layout::Instantiate<CCObj>(layout, &GetNode());
    effect->SetTarget(*this);
    return *effect;
}

bool CharacterObj::IsActivateCC(eCCType _type) const
{
    const CCObj* effect = m_CCObjs.at(ToInt(_type));
    return effect && effect->IsActive();
}

bool CharacterObj::IsDisabledByCC() const
{
    return IsActivateCC(eCCType::knockback) || IsActivateCC(eCCType::stun) || IsActivateCC(eCCType::airborne);
}

void CharacterObj::DeactivateCC()
{
    for (CCObj* effect : m_CCObjs)
        if (effect)
            effect->SetActive(false);
}

void CharacterObj::SetTrigger(std::string_view _name, float _speed)
{
    Animator& animator = m_Figure->GetAnimator();
    animator.Speed = _speed;
    animator.SetTrigger(_name);
}

} // namespace Kel
