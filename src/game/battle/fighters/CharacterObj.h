#pragma once

#include "game/battle/effects/AnimTextMgr.h"
#include "game/battle/effects/EffectMgr.h"
#include "game/battle/fighters/CharacterAnimEvent.h"

namespace Kel {

class CCObj;

KEL_ENUM(eCCType, none, airborne, knockback, shield, stealth, stun, max)

/// The base of every fighter: its numbers, its figure with the hit box, and its crowd control. Its layout has the
/// <figure> "Figure" with a CharacterAnimEvent, and may have a "Shadow". Positions are world units.
class CharacterObj : public OBJ {
public:
    enum class eStatus : uint8_t { none, idle, run, atk, die, max };

    /// How far outside a reach still counts as inside it.
    static constexpr float RANGE_TOLERANCE = 0.01f;

    eStatus CurrStatus = eStatus::none;
    BigInteger Atk;
    BigInteger Hp;
    BigInteger HpMax;
    BigInteger Accuracy;
    BigInteger Dodge;
    float AtkDelayMin = 0;
    float AtkDelayMax = 0;
    int AtkCntMin = 0;
    int AtkCntMax = 0;
    /// Beyond the right edge of the hit box.
    float AtkRange = 0;

    Vec2 GetPosition() const { return GetNode().GetWorldPosition(); }
    virtual void SetPosX(float _x) { GetNode().SetWorldPosition({_x, GetPosition().y}); }
    virtual void SetPosY(float _y) { GetNode().SetWorldPosition({GetPosition().x, _y}); }

    // The hit box stands on the position.
    float GetWidth() const { return GetBoxSize().x; }
    float GetHeight() const { return GetBoxSize().y; }
    Vec2 GetBoundCenter() const { return GetPosition() + Vec2{0, GetHeight() / 2}; }
    Vec2 GetHead() const { return GetPosition() + Vec2{0, GetHeight()}; }
    Vec2 GetHitMin() const { return GetPosition() - Vec2{GetWidth() / 2, 0}; }
    Vec2 GetHitMax() const { return GetHead() + Vec2{GetWidth() / 2, 0}; }
    /// Whether the centre of the other lies within this fighter's reach.
    bool Reaches(const CharacterObj& _other) const;

    virtual bool IsLive() const { return Hp > 0 && CurrStatus != eStatus::die; }
    /// Takes the damage off, and shows it. Gives the damage, or 0 for a fighter who was dead already.
    virtual BigInteger AddDmg(eDmgType _dmgType, eDmgColorType _colorType, const BigInteger& _dmg, bool _dmgTextHead);
    virtual void Run() {}
    virtual void Hit() {}
    virtual void Die() {}
    virtual void RefreshHpGauge() {}
    /// Crowd control stops and restarts a fighter with these.
    virtual void Pause() {}
    virtual void Resume() {}
    virtual void ResetGaugePos() {}
    /// The effect of this fighter's hit on another; _dir is 1 towards the right.
    virtual EffectObj GetAnimParticleHit(int _dir) const { return EffectMgr::GetBase(_dir); }

    /// Made on first use, and ready to be activated.
    virtual CCObj& GetCCObj(eCCType _type);
    bool IsActivateCC(eCCType _type) const;
    /// Knocked back, stunned or airborne.
    bool IsDisabledByCC() const;
    /// Ends all of it without its closing steps.
    void DeactivateCC();

    Figure& GetFigure() const { return *m_Figure; }
    Node* GetShadowTransform() const { return m_TransformShadow; }
    void SetAlpha(float _a) { GetNode().SetAlpha(_a); }
    void SetTrigger(std::string_view _name, float _speed = 1);
    void ResetTriggers() { m_Figure->GetAnimator().ResetTriggers(); }

protected:
    /// A fighter taken off the field starts again from its parent's place.
    void OnDisable() override
    {
        CurrStatus = eStatus::none;
        GetNode().SetPosition({0, 0});
    }

    Child<Figure> m_Figure{this, "Figure"};
    Child<CharacterAnimEvent> m_CharacterAnimEvent{this, "Figure"};

private:
    Vec2 GetBoxSize() const;

    Child<Node> m_TransformShadow{this, "Shadow", OPTIONAL};
    std::array<Ref<CCObj>, ToInt(eCCType::max)> m_CCObjs;
};

} // namespace Kel
