/*
 * Keeps the running state of the skill in one slot: cooldown, attack count, stacks, duration and
 * the value it gives to stats. Set binds an ID, and Restart chooses by the type of activation
 * whether the skill works at once, waits for attacks or events, or runs a sequence. Passives take
 * effect through ProcessActivate; active skills only charge here, and SkillMgr fires them and
 * starts their duration. SetValue links the skill to the rest of the game, marking its stats dirty
 * and switching shared flags on EnemyObj and Game. Clear takes the effect back and has to run
 * while the old ID is still in place.
 */
#include "game/battle/skills/SkillObj.h"

#include "game/battle/Game.h"
#include "game/battle/fighters/EnemyObj.h"
#include "game/battle/fighters/PlayerObj.h"
#include "game/character/skills/Skill.h"
#include "game/core/Localize.h"
#include "game/core/Util.h"
#include "game/data/GameData.h"
#include "game/data/Stat.h"
#include "game/data/User.h"
#include "game/equipment/gear/Equip.h"

namespace Kel {

KEL_COMPONENT(SkillObj)

namespace {

using Condition = eSkillConditionType;

constexpr int TEXT_SECONDS = 66;

int CountMountedWeapons()
{
    return static_cast<int>(std::count_if(WEAPON_TYPES.begin(), WEAPON_TYPES.end(),
                                          [](eEquipType _type) { return Equip::GetMountID(_type) > 0; }));
}

} // namespace

bool SkillObj::Has(eSkillConditionType _condition) const
{
    return Skill::IsContainConditionType(ID, _condition);
}

bool SkillObj::Has(eSkillOptType _option) const
{
    return Skill::IsContainOptType(ID, _option);
}

bool SkillObj::IsActiveSkill() const
{
    return ID > 0 && Skill::GetSkillType(ID) == eSkillType::active;
}

bool SkillObj::IsUsable() const
{
    if (ID <= 0)
        return false;
    const eEquipType weapon = Skill::GetBook(ID).weaponType;
    // A skill without a weapon type fits whatever is in hand; any other works only with its own
    // weapon.
    return weapon == eEquipType::none || weapon == User::GetWeaponType(true);
}

bool SkillObj::CanActivate() const
{
    // A limit of 0 or less means no limit. With a limit of 3, the skill can activate while the
    // count is 0, 1 or 2.
    return IsUsable() && (Skill::GetBook(ID).overlap_cnt <= 0 || OverlapCount < Skill::GetBook(ID).overlap_cnt);
}

SkillObj::eActivateType SkillObj::GetActivateType() const
{
    if (ID <= 0)
        return eActivateType::none;
    const Skill::Book& book = Skill::GetBook(ID);
    // The order matters: a skill with a condition is conditional even if it also has an attack
    // count or a cooldown, and an attack count goes before a cooldown.
    if (!Has(Condition::none))
        return eActivateType::conditional;
    if (book.need_atk_cnt > 0)
        return eActivateType::need_atk_cnt;
    return book.cooltime > 0 || book.duration > 0 ? eActivateType::cooltime : eActivateType::immediately;
}

void SkillObj::Set(int _id)
{
    // Clearing still works on the old ID, so the former skill's stats are marked dirty and its
    // flags switched off before the new one moves in.
    Clear();
    ID = _id;
    // The sub option counts from the moment that the skill is in the slot.
    SetValue(0);
}

void SkillObj::Clear()
{
    StopAllSequences();
    SetValue(0);
    ActiveCount = 0;
    OverlapCount = 0;
    IsActivating = false;
    // Only the skill that raised the protection takes it away. This is needed when its sequence is
    // stopped halfway and never reaches its own last line.
    if (std::exchange(m_isShielding, false))
        PlayerObj::Instance->IsNoDamage = false;
}

void SkillObj::Restart()
{
    Clear();
    m_SkillButton->Reset();
    if (!IsUsable())
        return;

    const eActivateType type = GetActivateType();
    const bool isConditional = type == eActivateType::conditional;
    // These need no trigger: their value is in force from here on, at a multiple of 1.
    if (type == eActivateType::immediately || (isConditional && Has(Condition::each_equipped_weapon))) {
        SetValue(1);
        m_SkillButton->ShowParticleSystemOnNoti();
        m_SkillButton->SetFill(1);
    } else if (type == eActivateType::need_atk_cnt) {
        m_SkillButton->SetText(std::to_string(Skill::GetBook(ID).need_atk_cnt));
    } else if (!isConditional || Has(Condition::set_hp) || Has(Condition::hp_fix)) {
        StartSequence(ProcessUpdate());
    }
}

void SkillObj::SetActivate()
{
    StopAllSequences();
    if (ID <= 0)
        return;
    // Both counters go to their limits, so further attacks add nothing to a skill that is already
    // charged.
    ActiveCount = Skill::GetBook(ID).need_atk_cnt;
    OverlapCount = Skill::GetBook(ID).overlap_cnt;
    SetValue(1);
}

void SkillObj::StartActivateTimer()
{
    StartSequence(ProcessDuration(Skill::GetDuration(ID)));
}

Sequence SkillObj::ProcessUpdate()
{
    // An active skill charges once and then stays ready until it is fired and restarted. A passive
    // goes round again for as long as it can activate.
    if (IsActiveSkill()) {
        co_await ProcessCooltime(Skill::GetCooltime(ID));
        m_SkillButton->ShowParticleSystemOnNoti();
        co_return;
    }
    while (CanActivate()) {
        const int64_t frame = Clock::Frame();
        co_await ProcessCooltime(Skill::GetCooltime(ID));
        co_await ProcessActivate();
        // With neither a cooldown nor a duration, a round could finish within one frame. Waiting
        // for the next frame keeps the loop from spinning without end.
        if (Clock::Frame() == frame)
            co_await Wait::Frame();
    }
}

Sequence SkillObj::ProcessCooltime(float _cooltime)
{
    long shownTenths = -1;
    co_await Tween(_cooltime, [&](float _share) {
        m_SkillButton->SetFill(_share);
        const float left = _cooltime * (1 - _share);
        // The text is written only when the tenth changes: 2.34 and 2.31 seconds both round to 23
        // tenths. Starting from -1 makes the first step write it.
        if (const long tenths = std::lround(left * 10); std::exchange(shownTenths, tenths) != tenths)
            m_SkillButton->SetText(Localize::Get(TEXT_SECONDS, Format("{0:N1}", left)));
    });
    m_SkillButton->SetFill(1);
    m_SkillButton->SetText("");
}

Sequence SkillObj::ProcessActivate()
{
    if (IsActiveSkill())
        co_return;
    const Skill::Book& book = Skill::GetBook(ID);
    if (book.need_mp > 0) {
        // The charged skill waits here until the hero has enough, and pays only then.
        co_await Wait::Until([&] { return PlayerObj::Instance->Mp >= book.need_mp; });
        PlayerObj::Instance->AddMp(-book.need_mp);
    }

    m_SkillButton->ShowActivate();
    m_SkillButton->ShowParticleSystemOnNoti();
    m_SkillButton->SetFill(0);
    if (!book.effPrefabs.empty())
        EffectMgr::Instance->PlayPassiveSkillEffect(book.effPrefabs.front());
    // The number of activations is the multiple, so a skill worth 5 gives 15 at its third stack.
    SetValue(++OverlapCount);
    if (!book.sfx_name.empty())
        Util::PlayLimitSFX(book.sfx_name);

    // Stacks outlast their duration; the one that reaches the limit ends the whole effect.
    const float duration = Skill::GetDuration(ID);
    co_await ProcessDuration(duration);
    // The count stays at its limit when the value goes, so the skill does not activate again until
    // Clear. Without a duration the value stays in force.
    if (!CanActivate() && duration > 0) {
        SetValue(0);
        m_SkillButton->SetFill(0);
    }
}

Sequence SkillObj::ProcessInvulnerability()
{
    m_isShielding = PlayerObj::Instance->IsNoDamage = true;
    co_await ProcessActivate();
    m_isShielding = PlayerObj::Instance->IsNoDamage = false;
}

Sequence SkillObj::ProcessDuration(float _duration)
{
    if (_duration <= 0)
        co_return;
    IsActivating = true;
    m_SkillButton->SetText("");
    m_SkillButton->ShowDurationGauge(true);
    co_await Tween(_duration, [this](float _share) { m_SkillButton->SetDuration(1 - _share); });
    IsActivating = false;
    m_SkillButton->ShowDurationGauge(false);
}

void SkillObj::SetValue(int _multiple)
{
    // The multiple is stored first because WorkOutValue reads it. Stats are marked dirty only once
    // the new value is in place.
    m_MultiplyCount = _multiple;
    Value = WorkOutValue(Skill::GetValue(ID));
    if (ID <= 0)
        return;

    const Skill::Book& book = Skill::GetBook(ID);
    if (_multiple > 0 && (Has(Condition::set_hp) || Has(Condition::hp_fix)) && PlayerObj::Instance->IsLive())
        PlayerObj::Instance->SetHp(book.condition_val);
    GameData::SetDirty(book.mainStatTypes);
    GameData::SetDirty(book.subStatType);
    ApplyOptions(_multiple > 0);
}

void SkillObj::ApplyOptions(bool _isInForce)
{
    if (Has(eSkillOptType::poison))
        EnemyObj::IsPoison = _isInForce;
    if (Has(eSkillOptType::mon_atk_stop))
        EnemyObj::IsLockAtk = _isInForce;
    if (Has(eSkillOptType::time_stop))
        Game::TimerThreshold = _isInForce ? 0 : 1;

    // What follows is given once per activation and not taken back when the effect ends. It uses
    // the skill's plain value, so stacks do not enlarge it.
    if (!_isInForce || !PlayerObj::Instance->IsLive())
        return;
    if (Has(eSkillOptType::add_hp))
        PlayerObj::Instance->AddHp(Skill::GetValue(ID) * GameData::GetHp() / GameData::PERCENTAGE_UNIT);
    if (Has(eSkillOptType::add_mp))
        PlayerObj::Instance->AddMp(Skill::GetValue(ID) * GameData::GetMp() / GameData::PERCENTAGE_UNIT);
}

BigInteger SkillObj::GetStatValue(eStatType _statType, bool _poison, bool _atkStop) const
{
    return GetStatValue(Value, _statType, _poison, _atkStop);
}

void SkillObj::AddRecordedStatValues(StatTally& _sums) const
{
    if (!IsInForce(false, false))
        return;
    const Skill::Book& book = Skill::GetBook(ID);
    // The value is worked out from the recorded level instead of the one in force, and a skill
    // that is not open gives 0. The current multiple still applies.
    const BigInteger value = WorkOutValue(Skill::IsOpen(ID) ? Skill::GetMainValue(ID, Skill::GetLv(ID)) : 0);
    for (const eStatType type : book.mainStatTypes)
        _sums.Add(type, value);
    _sums.Add(book.subStatType, Stat::ConvertStatValue(book.sub_opt_val));
}

bool SkillObj::IsInForce(bool _poison, bool _atkStop) const
{
    if (ID <= 0)
        return false;
    return IsUsable() || !Has(Condition::poison_monster) || _poison || !Has(Condition::atk_stop_monster) || _atkStop;
}

BigInteger SkillObj::GetStatValue(const BigInteger& _value, eStatType _statType, bool _poison, bool _atkStop) const
{
    if (!IsInForce(_poison, _atkStop))
        return 0;
    const Skill::Book& book = Skill::GetBook(ID);
    // A stat listed twice among the main ones counts twice: a value of 30 gives 60. The sub option
    // is added on its own and does not depend on the multiple.
    return _value * std::count(book.mainStatTypes.begin(), book.mainStatTypes.end(), _statType) +
           (book.subStatType == _statType ? Stat::ConvertStatValue(book.sub_opt_val) : 0);
}

BigInteger SkillObj::WorkOutValue(const BigInteger& _skillValue) const
{
    if (!IsUsable())
        return 0;
    const BigInteger value = _skillValue * m_MultiplyCount;
    // A value of 10 at a multiple of 2 gives 20, and with three weapon types mounted 60.
    return Has(Condition::each_equipped_weapon) ? value * CountMountedWeapons() : value;
}

void SkillObj::ActivateOn(eSkillConditionType _condition)
{
    if (CanActivate() && Has(_condition))
        StartSequence(ProcessActivate());
}

void SkillObj::AddConditionAttackCount()
{
    // A skill that cannot activate or counts no attacks needs 0, so the test below returns before
    // the division. With 5 needed, the third attack fills 0.6 and shows 2.
    const int needed = CanActivate() ? Skill::GetBook(ID).need_atk_cnt : 0;
    if (ActiveCount >= needed)
        return;
    m_SkillButton->SetFill(static_cast<float>(++ActiveCount) / static_cast<float>(needed));
    m_SkillButton->SetText(ActiveCount < needed ? std::to_string(needed - ActiveCount) : "");
    if (ActiveCount < needed)
        return;

    // A charged active skill keeps its full count until it is restarted, while a passive counts
    // from 0 again at once.
    if (IsActiveSkill()) {
        m_SkillButton->ShowParticleSystemOnNoti();
    } else {
        ActiveCount = 0;
        StartSequence(ProcessActivate());
    }
}

void SkillObj::AddConditionHpReduce(int _reducePer)
{
    if (!CanActivate())
        return;
    const int step = Skill::GetBook(ID).condition_val;
    if (Has(Condition::dec_hp_per) && step > 0 && _reducePer >= step) {
        // Whole steps count and the rest is dropped: a loss of 35 with a step of 10 activates
        // three times.
        for (int i = 0; i < _reducePer / step; ++i)
            StartSequence(ProcessActivate());
    } else if (Has(Condition::hit_by_monster) && Has(eSkillOptType::no_dmg)) {
        StartSequence(ProcessInvulnerability());
    }
}

BigInteger SkillObj::AddConditionDie()
{
    if (!CanActivate() || !Has(Condition::die))
        return 0;
    // The activation is counted here because this path does not go through ProcessActivate.
    ++OverlapCount;
    m_SkillButton->ShowActivate();
    m_SkillButton->ShowParticleSystemOnNoti();
    return Skill::GetValue(ID) / GameData::BASE_UNIT;
}

void SkillObj::CheckConditionSwapWeapon(int _cnt)
{
    // The limit is compared with the number of swaps passed in, not with the stacks, so a count of
    // 0 passes for any limit from 0 up.
    if (IsUsable() && Has(Condition::swap_weapon) && Skill::GetBook(ID).overlap_cnt >= _cnt)
        StartSequence(ProcessActivate());
}

} // namespace Kel
