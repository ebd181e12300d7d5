#pragma once

#include "game/battle/fighters/CharacterObj.h"

namespace Kel {

class EnemyObj;

/// One summoned fighter. It keeps its place beside the hero and strikes whenever the hero has a monster in reach, for
/// as long as the sixth skill lasts. Nothing can hurt it.
class PlayerAvatarObj : public CharacterObj {
public:
    int SkillID = 0;

    virtual void ReadyToBattleIn();
    void ReadyToBattleOut();
    void Run() override;
    void SetIdle();
    void Hide() { SetActive(false); }

protected:
    virtual Sequence ProcessAttack();
    /// Plays a clip, and waits for its end.
    Sequence ProcessClip(std::string _trigger);
    static bool IsSummoned();
    static BigInteger GetSkillBonus();
    void Strike(EnemyObj& _enemy, eDmgType _type, const BigInteger& _damage) const;

    Vec2 InitLocalPos;

private:
    void OnLoad(const Element& _element) override;
    Sequence ProcessEnter();
    Sequence ProcessExit();
    void OnAnimAttack(int _percentage);

    int m_attackType = 0;
    bool m_isAnimFinish = false;
    bool m_isBattleOut = false;
};

} // namespace Kel
