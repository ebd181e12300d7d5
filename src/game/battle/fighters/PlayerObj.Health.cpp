/*
 * Keeps the hero's hit points and mana and shows them both on the battlefield gauges and on those
 * that SkillMgr holds. SetHp and SetMp apply the limits and refresh both places. A repeating timer
 * adds the recovery, AddDmg takes the hits, and Die either revives the hero or plays its end.
 */
#include "game/battle/fighters/PlayerObj.h"

#include "engine/records/Format.h"
#include "game/battle/Game.h"
#include "game/battle/fighters/PlayerAvatarMgr.h"
#include "game/battle/skills/SkillMgr.h"
#include "game/core/Math.h"
#include "game/core/Util.h"
#include "game/data/GameData.h"

namespace Kel {

namespace {

constexpr float RECOVERY_INTERVAL = 1;
constexpr float FADE_SECONDS = 1;
constexpr int HURT_SOUNDS = 3;

} // namespace

void PlayerObj::SetHp(const BigInteger& _hp)
{
    // Only the top is limited, unlike mana: 90 + 20 with a maximum of 100 gives 100.
    Hp = std::min(_hp, GameData::GetHp());
    RefreshHpGauge();
}

void PlayerObj::AddHp(const BigInteger& _hp)
{
    // Such a passive skill stops the recovery too. SetHp still works, which Init and a revival
    // need.
    if (!SkillMgr::Instance->IsPassiveContainsByCondition(eSkillConditionType::hp_fix))
        SetHp(Hp + _hp);
}

void PlayerObj::SetMp(const BigInteger& _mp)
{
    Mp = std::clamp<BigInteger>(_mp, 0, GameData::GetMp());
    RefreshMpGauge();
}

void PlayerObj::RefreshHpGauge()
{
    const BigInteger most = GameData::GetHp();
    const float percent = BigInteger::CalcPercentage(std::min(Hp, most), most);
    m_GaugeHp->StartAnimFill(percent / 100);
    SkillMgr::Instance->UIGaugeHp->SetFill(percent / 100);
    SkillMgr::Instance->UIGaugeHp->SetText(Format("{0:0.##}%", percent));
}

void PlayerObj::RefreshMpGauge()
{
    const BigInteger most = GameData::GetMp();
    const float percent = BigInteger::CalcPercentage(Mp, most);
    m_GaugeMp->StartAnimFill(percent / 100);
    SkillMgr::Instance->UIGaugeMp->SetFill(percent / 100);
    SkillMgr::Instance->UIGaugeMp->SetText(
        Format("{0:0.##}%\n{1}/{2}", percent, BigInteger::ToString(Mp), BigInteger::ToString(most)));
}

void PlayerObj::RestartRecovery()
{
    m_TimerRecoveryRepeat->Stop();
    m_TimerRecoveryRepeat->StartRepeat(RECOVERY_INTERVAL, {this, &PlayerObj::ProcessRecovery});
}

void PlayerObj::ProcessRecovery()
{
    // The timer runs on after death, and must not heal a dead hero.
    if (!IsLive())
        return;
    AddHp(GameData::GetHpRecovery());
    AddMp(GameData::GetMpRecovery());
}

BigInteger PlayerObj::AddDmg(eDmgType _dmgType, const BigInteger& _dmg, const EffectObj& _animParticleHit)
{
    if (Game::IsTimeover)
        return 0;
    const BigInteger taken =
        CharacterObj::AddDmg(_dmgType, eDmgColorType::red, IsNoDamage ? 0 : GameData::GetDmgByReduce(_dmg), true);
    if (taken <= 0)
        return taken;

    Util::PlayLimitSFX("player_hit", Format("SFX_HIT_PLAYER_{0:D2}", Math::GetRand(1, HURT_SOUNDS)));
    // Multiplied before the division, so that the share is not cut to 0: 30 of 200 gives 3000 /
    // 200 = 15. A hit above the maximum counts as 100.
    if (IsLive())
        SkillMgr::Instance->AddConditionHpReduce(std::min<BigInteger>(taken * 100 / GameData::GetHp(), 100).ToInt());
    EffectMgr::Instance->Play(_animParticleHit, GetBoundCenter());
    return taken;
}

void PlayerObj::Die()
{
    if (const BigInteger percent = SkillMgr::Instance->AddConditionDie(); percent > 0) {
        // With 30 percent of 1000 the hero revives at 300. The floor of 1 matters when the share
        // comes to 0, as 1 percent of 50 does.
        SetHp(std::max<BigInteger>(percent * GameData::GetHp() / 100, 1));
        return;
    }
    // Stops all sequences, so it has to come before ProcessDie starts.
    ResetAttackState();
    CurrStatus = eStatus::die;
    m_isAnimFinish = false;
    ResetTriggers();
    SetTrigger("die");
    PlayerAvatarMgr::Instance->Clear();
    StartSequence(ProcessDie());
}

Sequence PlayerObj::ProcessDie()
{
    co_await Wait::Until([this] { return m_isAnimFinish; });
    co_await Tween(FADE_SECONDS, [this](float _share) { SetAlpha(1 - _share); });
}

} // namespace Kel
