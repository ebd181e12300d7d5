/*
 * Sets up a pooled monster, takes the hero's blows and sees the monster off when it dies. Ready
 * fills it in from the data, then SetPos and ReadyToBattle put it in place and start the attack
 * loop. AddDmg decides whether a blow lands and hands the rest to CharacterObj::AddDmg, which
 * calls back Hit, Die and RefreshHpGauge here. Die takes the monster off EnemyMgr's live list at
 * once and gives out the drops, while ProcessDie fades it out.
 */
#include "game/battle/fighters/EnemyObj.h"

#include "engine/records/Format.h"
#include "engine/scene/SortingGroup.h"
#include "game/battle/Game.h"
#include "game/battle/drops/AcquiredItemInfoMgr.h"
#include "game/battle/drops/DropItemMgr.h"
#include "game/battle/fighters/CCObj.h"
#include "game/battle/fighters/EnemyMgr.h"
#include "game/battle/skills/SkillMgr.h"
#include "game/battle/tables/Monster.h"
#include "game/character/growth/WeaponMastery.h"
#include "game/character/skills/Skill.h"
#include "game/core/Math.h"
#include "game/core/Util.h"
#include "game/data/GameData.h"
#include "game/data/Item.h"
#include "game/data/User.h"
#include "game/missions/Mission.h"

namespace Kel {

KEL_COMPONENT(EnemyObj)

namespace {

constexpr Color RED{1, 0.15f, 0.2f};
constexpr float FLASH_HOLD_SECONDS = 0.01f;
constexpr float FLASH_FADE_SECONDS = 0.05f;
constexpr float DEATH_SECONDS = 1;
constexpr float WIDEST_GAUGE = 1.26f;
constexpr float NARROWEST_GAUGE = 0.55f;
constexpr int SOUND_VARIATIONS = 3;

void PlayOneOf(std::string_view _group, std::string_view _format)
{
    Util::PlayLimitSFX(_group, Format(_format, Math::GetRand(1, SOUND_VARIATIONS)));
}

/// Giants are drawn large already, and the spawn scale counts for less than it says, so that all stay on the screen.
float GetFigureScale(std::string_view _rig, float _spawnScale)
{
    // At the base spawn scale the root is 1, so a common rig gets 0.85. A spawn scale of 5 is
    // twice the base and gives about 0.85 * 1.41 = 1.2, or for a giant 0.54 * 1.41 = 0.76.
    constexpr float COMMON_SCALE = 0.85f;
    constexpr float GIANT_SCALE = 0.54f;
    const bool isGiant = Monster::GetSize(_rig) >= MonsterData::BOSS_SIZE;
    return (isGiant ? GIANT_SCALE : COMMON_SCALE) * std::sqrt(_spawnScale / EnemyMgr::BASE_SCALE);
}

} // namespace

void EnemyObj::OnLoad(const Element&)
{
    // OnAttack settles the blow, and OnFinish ends the wait in ProcessAttack.
    m_CharacterAnimEvent->OnAttack = {this, &EnemyObj::OnAnimAttack};
    m_CharacterAnimEvent->OnFinish = {this, [this] { m_isAttackFinish = true; }};
}

// Clears what an earlier use of the pooled monster may have left. Callbacks, drops, position and
// IsHideHpGauge are reset too, so callers set theirs afterwards.
void EnemyObj::Ready(const MonsterData& _data, bool _isBoss, float _scale)
{
    m_Figure->SetRig(_data.res_name);
    // Goes before the shadow and the gauges are sized, since GetWidth reads the figure's scale.
    m_Figure->GetNode().SetScale(GetFigureScale(_data.res_name, _scale));
    m_Figure->GetNode().SetTint({});
    m_Figure->GetNode().SetMaterial(eMaterial::normal);
    DeactivateCC();
    SetAlpha(1);
    GetNode().SetPosition({});
    GetShadowTransform()->SetPosition({});
    GetShadowTransform()->SetScale(GetWidth());

    CurrStatus = eStatus::idle;
    HpCallback = nullptr;
    DmgCallback = nullptr;
    IsZombie = IsReadyToBattle = IsHideHpGauge = false;
    IsBoss = _isBoss;
    m_battleType = Game::BattleType;
    m_ItemDataDrops.clear();

    Atk = _data.atk;
    HpMax = _data.hp;
    Hp = GameData::GetMonsterHp(_data.hp);
    AtkDelayMin = _data.atk_delay_min;
    AtkDelayMax = _data.atk_delay_max;
    AtkCntMin = _data.atk_cnt_min;
    AtkCntMax = _data.atk_cnt_max;
    Accuracy = _data.accuracy;
    Dodge = _data.dodge;
    SkillList = _data.skill_id;
    SkillCool = _data.skill_cool;

    // Half the body width within limits: width 2 gives 1 unit, while width 4 would give 2 and is
    // cut to 1.26.
    m_Gauges->SetWidth(std::clamp(GetWidth() / 2, NARROWEST_GAUGE, WIDEST_GAUGE) * PIXELS_PER_UNIT);
    GaugeHp->SetActive(true);
    GaugeHp->SetFill(BigInteger::CalcPercentage(Hp, HpMax) / 100);
    GaugeSkill->SetActive(false);
    ResetGaugePos();
}

void EnemyObj::AddDropItems(const std::vector<ItemData>& _items)
{
    m_ItemDataDrops.insert(m_ItemDataDrops.end(), _items.begin(), _items.end());
}

void EnemyObj::SetPos(float _x, int _sortingOrder)
{
    SetPosX(_x);
    GetNode().GetSortingGroup()->SetOrder(_sortingOrder);
}

void EnemyObj::ReadyToBattle()
{
    // Reset before Run starts the loop that counts with them.
    m_currSkillCool = 0;
    m_skillListIdx = 0;
    m_isSkillActivate = false;
    IsReadyToBattle = true;
    Run();
}

void EnemyObj::ResetGaugePos()
{
    // Cancels the monster's own height: at y 1.5 the gauges go to -1.5, so they keep their level
    // when it is lifted.
    m_Gauges->SetPositionY(-GetNode().GetPosition().y);
}

BigInteger EnemyObj::GetAccuracy() const
{
    return GameData::GetMonsterAccuracy(Accuracy);
}

BigInteger EnemyObj::GetDodge() const
{
    return GameData::GetMonsterDodge(Dodge);
}

EnemyObj::Roll EnemyObj::RollDmg(int _percentage) const
{
    Roll roll;
    GameData::GetDmg(IsBoss, IsStun(), IsAirborne(),
                     SkillMgr::Instance->GetStatValue(eStatType::critical, IsPoison, IsLockAtk), _percentage, roll.type,
                     roll.damage);
    return roll;
}

EnemyObj::Roll EnemyObj::RollSkillDmg(int _percentage, const BigInteger& _skillDmg,
                                      const BigInteger& _incSkillDmg) const
{
    Roll roll = RollDmg(_percentage);
    // The base damage goes in as a copy because roll.damage also receives the result. The type
    // stays that of the base roll.
    GameData::GetSkillDmg(BigInteger(roll.damage), _skillDmg, _incSkillDmg, roll.damage);
    return roll;
}

BigInteger EnemyObj::AddDmg(int _skill, bool _missable, eDmgType _dmgType, eDmgColorType _colorType, BigInteger _dmg,
                            const EffectObj& _animParticleHit, bool _randomHit, bool _dmgTextHead)
{
    if (CurrStatus >= eStatus::die || Game::IsTimeover)
        return 0;
    // A shielded blow goes on with 0 instead of returning: Hit still plays, but no number, hit
    // effect or crowd control follows.
    if (IsActivateCC(eCCType::shield))
        _dmg = 0;

    // Under stealth no blow lands, and accuracy is not rolled. That stops only missable blows; the
    // others keep their damage even when they do not land.
    const bool lands = !IsActivateCC(eCCType::stealth) && GameData::IsAccuracy(GetDodge());
    if (lands && _skill == BASIC_ATTACK)
        SkillMgr::Instance->AddConditionAttackCount();
    if (!lands && _missable) {
        _dmg = 0;
        AnimTextMgr::Instance->PlayMiss(GetHead());
        SkillMgr::Instance->AddConditionMissDodge();
    }

    const BigInteger dealt = CharacterObj::AddDmg(_dmgType, _colorType, _dmg, _dmgTextHead);
    if (dealt > 0) {
        ShowHit(_dmgType, _animParticleHit, _randomHit);
        if (_skill > 0)
            RollCrowdControl(_skill);
    }
    // Gets the damage left after shield and miss, and the monster may already be dead by now.
    DmgCallback(_dmg);
    return dealt;
}

void EnemyObj::ShowHit(eDmgType _dmgType, const EffectObj& _effect, bool _randomHit) const
{
    const eEquipType weapon = User::GetWeaponType(false);
    // Only the edged weapons ring; the rest, and no weapon chosen yet, thud.
    const bool isEdged = weapon == eEquipType::scythe || weapon == eEquipType::claw || weapon == eEquipType::wing;
    if (_dmgType == eDmgType::deadly_strike)
        PlayOneOf("deadly_strike_hit", "SFX_HIT_ONE_CRITICAL_{0:D2}");
    else if (_dmgType == eDmgType::critical)
        PlayOneOf("critical_hit", isEdged ? "SFX_HIT_SWORD_CRITICAL_{0:D2}" : "SFX_HIT_BLUNT_CRITICAL_{0:D2}");

    // Called anew for each effect, so with random hits the stone effect gets a point of its own.
    const auto pickPoint = [&] {
        return _randomHit
                   ? Vec2{Math::GetRand(GetHitMin().x, GetHitMax().x), Math::GetRand(GetHitMin().y, GetHitMax().y)}
                   : GetBoundCenter();
    };
    EffectMgr::Instance->Play(_effect, pickPoint());
    if (m_battleType == eBattleType::stone_origin)
        EffectMgr::Instance->Play(EffectMgr::GetStone(), pickPoint());
}

void EnemyObj::RollCrowdControl(int _skill)
{
    float duration = 0;
    // Stun and airborne are rolled separately, so one blow can bring both.
    if (Util::IsChance(Skill::GetStunChance(_skill, duration)))
        GetCCObj(eCCType::stun).Activate(duration);
    if (Util::IsChance(Skill::GetAirborneChance(_skill, duration)))
        GetCCObj(eCCType::airborne).Activate(duration);
}

void EnemyObj::Hit()
{
    // A strike in progress gets no hit animation over it, since ProcessAttack is waiting for its
    // finish event.
    if (CurrStatus != eStatus::atk)
        SetTrigger("hit");
    if (!m_HitSequence)
        m_HitSequence = StartSequence(ProcessHit());
}

Sequence EnemyObj::ProcessHit()
{
    Node& figure = m_Figure->GetNode();
    figure.SetMaterial(eMaterial::flash);
    figure.SetTint(RED);
    co_await Wait::Seconds(FLASH_HOLD_SECONDS);
    co_await Tween(FLASH_FADE_SECONDS, [&](float _share) { figure.SetTint(Lerp(RED, Color{}, _share)); });
    figure.SetMaterial(eMaterial::normal);
}

void EnemyObj::RefreshHpGauge()
{
    const float fill = BigInteger::CalcPercentage(Hp, HpMax) / 100;
    // Hp is read when the callback runs, not now, so blows taken in the meantime count towards
    // hiding the gauge.
    GaugeHp->StartAnimFill(fill, {this, [this] { GaugeHp->SetActive(!IsHideHpGauge && Hp > 0); }});
    HpCallback(fill);
}

void EnemyObj::Die()
{
    if (CurrStatus == eStatus::die || !IsActive() || IsZombie)
        return;
    DeactivateCC();
    IsReadyToBattle = false;
    CurrStatus = eStatus::die;
    // Stops the attack loop and a running flash. It has to come before ProcessDie starts, or it
    // would stop the fade too.
    StopAllSequences();
    GaugeSkill->SetActive(false);
    StartSequence(ProcessDie());
    PlayOneOf("mon_dead", "SFX_MON_DEAD_{0:D2}");
    // The status is already die here, so the listener finds this monster no longer live.
    EnemyMgr::Instance->AddDeadReadyList(*this);

    for (const ItemData& item : m_ItemDataDrops)
        Drop(item);
    EffectMgr::Instance->PlayDeadMonster(GetPosition());
    WeaponMastery::AddExp(User::GetWeaponType(true), 1);
    Mission::AddProgress(eMissionType::kill_monster, 1);
}

void EnemyObj::Drop(ItemData _item) const
{
    // Only the stage battles pay as they go; the others pay their sum at the end. Gold is paid when it is picked up.
    _item.amount = GameData::GetGoods(true, _item.type, _item.amount, m_battleType, false);
    if (_item.type != eItemType::gold && Game::IsStageBattle(m_battleType))
        Item::Add("", _item, false);

    // The shadow's height serves as the ground, while coins and equipment start from the middle of
    // the body.
    const float groundY = GetShadowTransform()->GetWorldPosition().y;
    if (_item.type == eItemType::gold)
        DropItemMgr::Instance->ShowDropCoin(_item, m_battleType, GetBoundCenter(), groundY);
    else if (_item.type == eItemType::equip)
        DropItemMgr::Instance->ShowDropEquip(_item, GetBoundCenter(), groundY);
    else
        AcquiredItemInfoMgr::Instance->Show(_item);
    Game::Instance->AddRewardItem(_item);
}

Sequence EnemyObj::ProcessDie()
{
    // The killing blow calls Hit before Die, and Die stops the flash midway, so the flash material
    // may still be on.
    m_Figure->GetNode().SetMaterial(eMaterial::normal);
    m_Figure->GetNode().SetTint(RED);
    // The whole monster fades with the figure, its shadow too.
    co_await Tween(DEATH_SECONDS, [this](float _share) {
        // The colour runs from red to black, and its alpha goes to the whole monster. The tint
        // itself keeps alpha 1, as the figure would otherwise fade twice over, to 0.5 * 0.5 = 0.25
        // at half alpha.
        const Color fade = Lerp(RED, Color{0, 0, 0, 0}, _share);
        m_Figure->GetNode().SetTint(fade.WithAlpha(1));
        SetAlpha(fade.a);
    });
    SetActive(false);
}

} // namespace Kel
