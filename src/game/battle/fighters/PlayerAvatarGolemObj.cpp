/*
 * Replaces the base class's run of strikes with a charge: ProcessAttack waits until the hero has a
 * target, tweens the avatar across the monsters, brings it home and calls Run to begin again.
 * m_isBodyAttack shields the charge from Run calls that come in meanwhile. Once the skill is over,
 * the wait ends and the avatar leaves.
 */
#include "game/battle/Game.h"
#include "game/battle/fighters/EnemyMgr.h"
#include "game/battle/fighters/PlayerAvatarObj.h"
#include "game/battle/fighters/PlayerObj.h"
#include "game/character/skills/Skill.h"

namespace Kel {

/// An avatar that charges through the monsters, hitting each once, and then slides back in from the left.
class PlayerAvatarGolemObj : public PlayerAvatarObj {
    static constexpr float CHARGE_SECONDS = 1;
    static constexpr float RETURN_SECONDS = 0.1f;

    void ReadyToBattleIn() override
    {
        // A charge cut off midway leaves the flag set, and the Run at the end of ProcessEnter
        // would then do nothing.
        m_isBodyAttack = false;
        PlayerAvatarObj::ReadyToBattleIn();
    }

    void Run() override
    {
        // The base Run stops all sequences, so it would break off the charge.
        if (!m_isBodyAttack)
            PlayerAvatarObj::Run();
    }

    Sequence ProcessAttack() override
    {
        CurrStatus = eStatus::atk;
        co_await Wait::Until([] { return !IsSummoned() || PlayerObj::Instance->CheckTarget(); });
        if (!IsSummoned()) {
            ReadyToBattleOut();
            co_return;
        }

        m_isBodyAttack = true;
        co_await ProcessClip("attack_start");
        co_await ProcessBodyAttack();
        StartSequence(ProcessSlideHome());
        co_await ProcessClip("attack_end");
        // Has to be cleared before Run, which would otherwise ignore the call.
        m_isBodyAttack = false;
        Run();
    }

    Sequence ProcessBodyAttack()
    {
        std::vector<const EnemyObj*> trampled;
        const float from = GetPosition().x;
        co_await Tween(CHARGE_SECONDS, [&](float _share) {
            SetPosX(from + Skill::GetBook(SkillID).range_value * _share);
            std::vector<EnemyObj*> slips;
            for (EnemyObj* enemy : EnemyMgr::Instance->GetLiveEnemyInArea(0, GetHitMin().x, GetHitMax().x, slips)) {
                // The tween can meet the same monster on many frames, and this list keeps it to
                // one hit a charge.
                if (std::count(trampled.begin(), trampled.end(), enemy) > 0)
                    continue;
                trampled.push_back(enemy);
                const auto [type, damage] = enemy->RollSkillDmg(100, Skill::GetValue(SkillID), GetSkillBonus());
                Strike(*enemy, type, damage);
            }
        });
    }

    Sequence ProcessSlideHome()
    {
        const Vec2 offScreen = InitLocalPos - Vec2{Game::ScreenWidth / 2, 0};
        co_await Tween(RETURN_SECONDS,
                       [&](float _share) { GetNode().SetPosition(Lerp(offScreen, InitLocalPos, _share)); });
    }

    bool m_isBodyAttack = false;
};

KEL_COMPONENT(PlayerAvatarGolemObj)

} // namespace Kel
