/*
 * Plays real battles through the game's singletons and checks what they leave in health, totals,
 * effects, sounds, the screen and the saved data. Most tests clear the field or call Duel for one
 * nearly unkillable monster, cause a single event, and then step the game with Do or Within until
 * its result shows. State is global, so a value is read just before the event and compared after
 * it, and the order of those reads matters. Tests of saving end with Crash and Enter and compare
 * what is loaded with what was won.
 */
#include "engine/animation/Effect.h"
#include "engine/ui/Text.h"
#include "game/battle/Game.h"
#include "game/battle/drops/AcquiredItemInfoMgr.h"
#include "game/battle/drops/UIRewardEffMgr.h"
#include "game/battle/effects/AnimTextMgr.h"
#include "game/battle/effects/EffectMgr.h"
#include "game/battle/fighters/CCObj.h"
#include "game/battle/fighters/CharacterAnimEvent.h"
#include "game/battle/fighters/EnemyMgr.h"
#include "game/battle/fighters/Gauge.h"
#include "game/battle/fighters/PlayerAvatarObj.h"
#include "game/battle/fighters/PlayerObj.h"
#include "game/battle/hud/UIBattleTop.h"
#include "game/battle/skills/SkillMgr.h"
#include "game/battle/tables/MonsterSkill.h"
#include "game/battle/tables/Stage.h"
#include "game/character/growth/WeaponMastery.h"
#include "game/character/skills/Skill.h"
#include "game/character/skills/SkillSlot.h"
#include "game/core/SndMgr.h"
#include "game/data/GameData.h"
#include "game/data/Item.h"
#include "game/data/User.h"
#include "game/equipment/crew/battle/CrewMgr.h"
#include "game/equipment/gear/Equip.h"
#include "game/equipment/treasures/Treasure.h"
#include "game/online/OnlineTest.h"
#include "game/shell/menus/MenuBottom.h"
#include "game/shell/menus/MenuTop.h"

namespace Kel {
namespace {

class FightTest : public OnlineTest {
protected:
    // Entering the game here lets each test use Hero() and the Instance pointers from its first
    // line. A test that calls Crash has to call Enter again before it touches them.
    FightTest() { Enter(); }

    static PlayerObj& Hero() { return *PlayerObj::Instance; }

    /// Steps until it holds, and says whether it came to that.
    bool Within(float _seconds, const std::function<bool()>& _condition)
    {
        // Seconds become steps at 60 a second, so Within(3, ...) makes at most 180 steps of 0.016,
        // or 2.88 seconds of game time. The condition is tested before each step, so one that
        // holds already costs no time.
        for (int frames = static_cast<int>(_seconds * 60); frames > 0 && !_condition(); --frames)
            Do("run 0.016");
        // Asked once more, for the state after the last step; a condition may therefore run twice
        // on one frame and must not change anything.
        return _condition();
    }

    /// Leaves the hero whole, and alone with a monster that outlasts the test.
    EnemyObj& Duel(MonsterData _monster = {})
    {
        // The battle runs for a second before its sequences are stopped and its monsters removed.
        // Clearing comes after the stop, so that a sequence still running cannot fill the field
        // again.
        Game::Instance->StartBattle(eBattleType::stage, 1, 1);
        Do("run 1");
        Game::Instance->StopAllSequences();
        EnemyMgr::Instance->Clear();
        _monster.res_name = "mob_02";
        // The caller's health, looks and attack timing are overwritten, here with 10^15 health;
        // fields such as atk, skill_id and skill_cool pass through. The monster stands half a unit
        // to the right of the hero's hit area.
        _monster.hp = BigInteger(1'000'000'000) * 1'000'000;
        _monster.atk_delay_min = _monster.atk_delay_max = 0.2f;
        _monster.atk_cnt_min = _monster.atk_cnt_max = 1;
        return EnemyMgr::Instance->Spawn(true, _monster, Hero().GetHitMax().x + 0.5f, EnemyMgr::BASE_SCALE);
    }

    static void Mount(int _passive)
    {
        // Both the skill and slot 1 are opened before the skill is put in. Slot 1 is used every
        // time, so mounting a second passive replaces the first, which some tests rely on to end
        // an effect.
        Skill::SetOpen(_passive, true);
        SkillSlot::SetOpen(1, true);
        SkillMgr::Instance->SetPassiveSkill(1, _passive);
    }

    static void Hurt(int _percent)
    {
        // Takes a share of the full health, not of what is left, so Hurt(100) is a blow as large
        // as the whole bar. Multiplying before dividing keeps small shares from being cut to zero.
        Hero().AddDmg(eDmgType::normal, GameData::GetHp() * _percent / 100, EffectMgr::GetBase(1));
    }
};

TEST_F(FightTest, EveryActiveSkillCostsItsManaAndHurtsOrLasts)
{
    // Slots count from 1 in the order of GetActiveSkills, while the buttons are indexed from 0.
    // Each skill gets a fresh duel, so no damage or mana use carries over from the one before.
    for (const eEquipType weapon : WEAPON_TYPES) {
        User::SetWeaponType(weapon);
        Hero().Change(weapon, false);
        int slot = 0;
        for (const int skill : Skill::GetActiveSkills(weapon)) {
            SCOPED_TRACE(skill);
            ++slot;
            Skill::SetOpen(skill, true);
            EnemyObj& monster = Duel();
            ASSERT_TRUE(Within(3, [] { return Hero().CheckTarget(); }));
            // A full button takes the cooldown out of the question, so the first use below can
            // only be held back by something else. Mana and health are read after the target is in
            // reach and right before that use.
            SkillMgr::Instance->GetNode().GetComponentsInChildren<SkillButton>().at(slot - 1)->SetFill(1);
            const BigInteger mana = Hero().Mp;
            const BigInteger before = monster.Hp;

            ASSERT_TRUE(SkillMgr::Instance->ApplyActiveSkill(slot, false));
            EXPECT_EQ(mana - Hero().Mp, Skill::GetBook(skill).need_mp);
            // No step runs between the two calls, so the second must be refused although the
            // monster is still in reach.
            EXPECT_FALSE(SkillMgr::Instance->ApplyActiveSkill(slot, false));
            if (slot == PlayerObj::SLASH_SLOT) {
                const BigInteger plain = monster.Hp;
                // The slash's hit is applied by hand, and the health is read again just before, so
                // only this call can account for the loss.
                Hero().ApplyActive4(monster);
                EXPECT_LT(monster.Hp, plain);
            } else if (slot == PlayerObj::AVATAR_SLOT) {
                // With the hero at rest, only the avatar can land a hit.
                Within(2, [] {
                    return Hero().CurrStatus == CharacterObj::eStatus::atk && Scene::Find<PlayerAvatarObj>();
                });
                // Waiting for the attack and the avatar comes first. The health is read after the
                // hero is put to rest, so his own earlier hits are not taken for the avatar's.
                Hero().SetIdle();
                const BigInteger alone = monster.Hp;
                EXPECT_TRUE(Within(6, [&] { return monster.Hp < alone; }));
            } else if (Skill::GetBook(skill).enemy_cnt >= 0) {
                // Compared with the health from before the use, so a hit that landed within
                // ApplyActiveSkill counts as well. Skills with a negative enemy_cnt skip this
                // branch and are tested only for mana and refusal.
                EXPECT_TRUE(Within(2, [&] { return monster.Hp < before; }));
                EXPECT_GT(before - monster.Hp, GameData::GetAtk(0) / GameData::BASE_UNIT);
            }
        }
    }
}

TEST_F(FightTest, MonsterSkillsTakeEffect)
{
    // Ids run from 1 to 10 in the order of the effects array below, where skill n is checked by
    // effects[n - 1]. A row added here needs its check at the same place there.
    UseTable<MonsterSkill>(
        "id,type,inc_atk,knockback,stun_time,invincibility_time,accuracy_chance,instance_death_chance,stealth_time\n"
        "1,power,2000,0,0,0,100,0,0\n2,knockback,0,1,0,0,100,0,0\n3,stun,0,0,1,0,100,0,0\n"
        "4,invincible,0,0,0,2,100,0,0\n5,dodge,0,0,0,0,100,0,2\n6,death,0,0,0,0,100,100,0\n"
        "7,power_x2,3000,0,0,0,100,0,0\n8,power_x3,4000,0,0,0,100,0,0\n9,fire,5000,0,0,0,100,0,0\n10,acc,0,0,0,0,100,0,"
        "0\n");
    // The damage bounds follow inc_atk divided by 100 for an attack of 1: 2000 must cost more than
    // 20 health, 3000 more than 30, 5000 more than 50. That tells the stronger skills from the
    // weaker ones.
    const std::function<bool(EnemyObj&)> effects[] = {
        [](EnemyObj&) { return GameData::GetHp() - Hero().Hp > 20; },
        [](EnemyObj&) { return Hero().IsActivateCC(eCCType::knockback); },
        [](EnemyObj&) { return Hero().IsActivateCC(eCCType::stun); },
        [](EnemyObj& _caster) { return _caster.IsActivateCC(eCCType::shield); },
        [](EnemyObj& _caster) { return _caster.IsActivateCC(eCCType::stealth); },
        [](EnemyObj&) { return !Hero().IsLive(); },
        [](EnemyObj&) { return GameData::GetHp() - Hero().Hp > 30; },
        [](EnemyObj&) { return GameData::GetHp() - Hero().Hp > 40; },
        [](EnemyObj&) { return GameData::GetHp() - Hero().Hp > 50; },
        [](EnemyObj&) {
            return ScreenReader::GetText(AnimTextMgr::Instance->GetNode()).find("Sure Hit") != std::string::npos;
        }};
    for (int skill = 1; skill <= std::ssize(effects); ++skill) {
        EnemyObj& caster = Duel({.atk = 1, .skill_id = {skill}, .skill_cool = 1});
        // The effect must be absent right after the duel is set up; otherwise a leftover of the
        // previous skill would pass for this one.
        EXPECT_FALSE(effects[skill - 1](caster)) << skill;
        EXPECT_TRUE(Within(3, [&] { return effects[skill - 1](caster); })) << skill;
    }
}

TEST_F(FightTest, PassivesStartOnTheirConditions)
{
    struct Case {
        int skill;
        eStatType stat;
        std::function<void()> cause;
    };
    // Each cause is the one event that should start the passive: time passing, a loss of 12
    // percent of the health, a change that finishes, a dodge, or a hit by a boss.
    const Case cases[] = {{2008, eStatType::inc_atk_spd, [this] { Do("run 15"); }},
                          {2016, eStatType::inc_atk, [] { Hurt(12); }},
                          {2018, eStatType::inc_dmg, [] { SkillMgr::Instance->ChangeFinish(); }},
                          {2020, eStatType::critical, [] { SkillMgr::Instance->AddConditionMissDodge(); }},
                          {2023, eStatType::inc_dmg, [] { SkillMgr::Instance->AddConditionHitByBoss(); }}};
    for (const Case& passive : cases) {
        Duel();
        Mount(passive.skill);
        // Read after mounting and before the cause, so a bonus that the passive gave
        // unconditionally would already be in it and could not make the test pass.
        const BigInteger before = GameData::GetStatValue(passive.stat);
        passive.cause();
        EXPECT_GT(GameData::GetStatValue(passive.stat), before) << passive.skill;
    }
}

const Treasure::Book& BookOf(eTreasureType _option)
{
    // Gives the first book with the option. The result of the search is dereferenced at once, so
    // the option must occur in the table.
    return *std::ranges::find(Treasure::GetBooks(), _option, &Treasure::Book::optType);
}

TEST_F(FightTest, ATreasureRaisesThePassivesInTheTotalsAsSoonAsItIsBoughtAndUntilItIsGone)
{
    struct Case {
        int skill;
        eStatType stat;
        eTreasureType option;
        std::function<void()> cause;
    };
    using enum eTreasureType;
    // The first passive needs no cause and must count as soon as it is mounted; the others have to
    // be started before their share can be read.
    const Case cases[] = {{2001, eStatType::inc_atk, inc_passive_skill_value_atk, [] {}},
                          {2008, eStatType::inc_atk_spd, inc_passive_skill_value_atk_spd, [this] { Do("run 15"); }},
                          {2020, eStatType::critical, inc_passive_skill_value_critical,
                           [] { SkillMgr::Instance->AddConditionMissDodge(); }}};
    for (const Case& each : cases) {
        SCOPED_TRACE(each.skill);
        Duel();
        Mount(each.skill);
        each.cause();
        const BigInteger passives = SkillMgr::Instance->GetStatValue(each.stat, false, false);
        // With no share from the passives the treasure would have nothing to raise, and the sums
        // below would agree at zero.
        ASSERT_GT(passives, 0);
        const BigInteger before = GameData::GetStatValue(each.stat);

        const Treasure::Book& treasure = BookOf(each.option);
        Treasure::SetOpen(treasure.id);
        // Only the share that comes from passives grows. With 200 from passives and an opt_val of
        // 10 the total must rise by 200 * 110 / 100 - 200 = 20. No step runs in between, so the
        // total has to follow at once.
        EXPECT_EQ(GameData::GetStatValue(each.stat) - before, passives * (100 + treasure.opt_val) / 100 - passives);
        // A download that no longer holds it takes it away again.
        Treasure::StringToSaveData(R"({"items":[]})", false);
        EXPECT_EQ(GameData::GetStatValue(each.stat), before);
    }
}

/// Buys a treasure behind the totals' back, as a source that forgets to work out its option again would.
struct UnmarkedTreasure : Treasure {
    // Writes is_open straight into the record instead of going through Treasure::SetOpen, after
    // which the totals are expected to be right at once.
    static void Open(eTreasureType _option) { GetState().m_Datas.Edit(BookOf(_option).id).is_open = true; }
};

TEST_F(FightTest, TheDriverTellsOnceOfATotalThatItsSourcesNoLongerGive)
{
    Duel();
    Mount(2001);
    const BigInteger before = GameData::GetStatValue(eStatType::inc_atk);
    UnmarkedTreasure::Open(eTreasureType::inc_passive_skill_value_atk);
    const std::vector<GameData::OutdatedTotal> outdated = GameData::FindOutdatedTotals();
    // Exactly one entry is expected: the treasure touches a single stat, and totals that still
    // agree with their sources must not be listed.
    ASSERT_EQ(outdated.size(), 1);
    EXPECT_EQ(outdated[0].type, eStatType::inc_atk);
    EXPECT_EQ(outdated[0].cached, before);
    EXPECT_GT(outdated[0].fresh, before);

    // The option that the treasure keeps stays behind its records, and the driver says so once, not at every step.
    Do("run 0.5");
    // Half a second is some thirty steps, so a report repeated at each of them would give far more
    // than one error.
    EXPECT_EQ(TakeErrors(), 1);
}

TEST_F(FightTest, AWeaponChangeEndsThePassivesEffectsButNotTheRestOfTheBattlefields)
{
    Game::Instance->StopAllSequences();
    EnemyMgr::Instance->Clear();
    EffectMgr& effects = *EffectMgr::Instance;
    effects.Clear();
    // Counts only particles that are playing, since the search also finds those that lie idle
    // under the manager.
    const auto countPlaying = [&] {
        return std::ranges::count_if(effects.GetNode().GetComponentsInChildren<AnimParticle>(),
                                     [](const AnimParticle* _particle) { return _particle->IsPlaying(); });
    };

    effects.PlayPassiveSkillEffect("passive_{0}");
    effects.Play(EffectMgr::GetBase(1), Hero().GetPosition());
    effects.PlayPassiveSkillEffect("passive_heal");
    // Two effects of passives and one hit. This must hold before the change, or the single one
    // left afterwards would prove nothing.
    ASSERT_EQ(countPlaying(), 3);
    Hero().Change(eEquipType::claw, false);
    EXPECT_EQ(countPlaying(), 1) << "the hit plays on";
}

TEST_F(FightTest, AnEffectInTheFightersSpaceGoesWithHimAndAnyOtherStaysWhereItStarted)
{
    Game::Instance->StopAllSequences();
    EnemyMgr::Instance->Clear();
    EffectMgr& effects = *EffectMgr::Instance;
    PlayerAnimEvent& events = *Hero().GetNode().GetComponentInChildren<PlayerAnimEvent>();
    const struct {
        const char* effect;
        bool isLocal;
    } plays[] = {{"rush", true}, {"swing_down", false}};
    for (const auto& [effect, isLocal] : plays) {
        SCOPED_TRACE(effect);
        effects.Clear();
        // The field was emptied just before, so the first playing particle found is the one
        // started here.
        events.PlayEffectObj(effect);
        const std::vector<AnimParticle*> particles = effects.GetNode().GetComponentsInChildren<AnimParticle>();
        const auto played = std::ranges::find_if(particles, &AnimParticle::IsPlaying);
        ASSERT_NE(played, particles.end());
        const Vec2 start = (*played)->GetNode().GetWorldPosition();
        const Vec2 hero = Hero().GetPosition();

        // As far as a dash takes him.
        Hero().SetPosX(hero.x + 2.5f);
        Do("run 0.05");
        // An effect that had already ended would stay in place whatever its kind, so it must still
        // be playing when its position is compared.
        ASSERT_TRUE((*played)->IsPlaying());
        const Vec2 moved = (*played)->GetNode().GetWorldPosition() - start;
        // The hero's shift is read back rather than taken as 2.5, so anything he moves during the
        // step is included. An effect that is not local must not have moved at all.
        EXPECT_NEAR(moved.x, isLocal ? Hero().GetPosition().x - hero.x : 0, 0.001f);
        EXPECT_NEAR(moved.y, 0, 0.001f);
    }
}

TEST_F(FightTest, AFighterTakenOffTheFieldEndsItsOwnEffectsAndNoOneElses)
{
    EnemyObj& monster = Duel();
    Do("run 0.5");
    CharacterAnimEvent& monsterEvents = *monster.GetNode().GetComponentInChildren<CharacterAnimEvent>();
    PlayerAnimEvent& heroEvents = *Hero().GetNode().GetComponentInChildren<PlayerAnimEvent>();
    const auto countPlaying = [] {
        return std::ranges::count_if(EffectMgr::Instance->GetNode().GetComponentsInChildren<AnimParticle>(),
                                     &AnimParticle::IsPlaying);
    };

    // The monster's first effect is cut short, and the hero's next one takes its place in the pool.
    monsterEvents.PlayEffectObj("swing_down");
    // After this the monster may still remember a particle that the hero is about to be given. If
    // leaving the field ended everything the monster had ever started, the hero's effect would
    // stop too and the count below would be 0 instead of 1.
    EffectMgr::Instance->Clear();
    heroEvents.PlayEffectObj("swing_down");
    monsterEvents.PlayEffectObj("swing_down");
    ASSERT_EQ(countPlaying(), 2);
    monster.SetActive(false);
    EXPECT_EQ(countPlaying(), 1) << "the hero's plays on";
    // Being taken off the field also puts the monster's node back at the origin.
    EXPECT_EQ(monster.GetNode().GetPosition(), Vec2(0, 0));
}

TEST_F(FightTest, AFamiliarsStandKeepsItsPlaceWhenItIsEmptiedAndFilledAgain)
{
    CrewObj& stand = *CrewMgr::Instance->GetNode().GetComponentInChildren<CrewObj>();
    stand.Set(101);
    const Vec2 place = stand.GetNode().GetPosition();
    // A stand that sat at the origin could not show whether its place was lost, as a reset would
    // look the same.
    ASSERT_NE(place, Vec2(0, 0));
    // Zero empties the stand. The same familiar is then set again, so its own placement cannot
    // differ between the two readings.
    stand.Set(0);
    stand.Set(101);
    EXPECT_EQ(stand.GetNode().GetPosition(), place);
}

/// The names of the battlefield's effects that are playing, in no particular order.
std::multiset<std::string> Playing()
{
    // A multiset keeps repeats, so an effect started twice by mistake does not compare equal to a
    // single one. Particles that play without an effect are passed over.
    std::multiset<std::string> names;
    for (const AnimParticle* particle : EffectMgr::Instance->GetNode().GetComponentsInChildren<AnimParticle>())
        if (particle->IsPlaying() && particle->GetParticles().GetEffect())
            names.insert(particle->GetParticles().GetEffect()->name);
    return names;
}

TEST_F(FightTest, ASpecialSlashTakesThePlainOnesPlaceOrFollowsItAfterItsDelay)
{
    Game::Instance->StopAllSequences();
    EnemyMgr::Instance->Clear();
    using Names = std::multiset<std::string>;
    using eType = PlayerAnimEvent::eSpecialSlashType;
    PlayerAnimEvent& events = *Hero().GetNode().GetComponentInChildren<PlayerAnimEvent>();
    // One entry for each way a special form can come: in place of the plain slash, 0.2 seconds
    // after it, or together with it. The list is set by hand so that the test does not depend on
    // the shipped one.
    events.SpecialSlashList = {{"swing_down", eType::single, 0, "smash"},
                               {"swing_flat", eType::multi, 0.2f, "gust"},
                               {"swing_up", eType::multi, 0, "shot"}};
    // The two ways of playing part only over a name that is no entry's plain slash, such as
    // "shot". While specials are on, PlaySlashEffectObj leaves it out and PlayEffectObj still
    // plays it.
    const struct {
        bool isSlashEvent;
        const char* slash;
        bool isSpecial;
        Names atOnce;
        Names afterDelay;
    } plays[] = {
        {false, "swing_down", false, {"swing_down"}, {}},
        {false, "swing_down", true, {"smash"}, {}},
        {false, "swing_flat", false, {"swing_flat"}, {}},
        {false, "swing_flat", true, {"swing_flat"}, {"gust"}},
        {false, "swing_up", true, {"swing_up", "shot"}, {}},
        {false, "shot", true, {"shot"}, {}},
        {true, "swing_flat", true, {"swing_flat"}, {"gust"}},
        {true, "shot", true, {}, {}},
        {true, "shot", false, {"shot"}, {}},
    };
    for (const auto& [isSlashEvent, slash, isSpecial, atOnce, afterDelay] : plays) {
        SCOPED_TRACE(testing::Message() << slash << (isSpecial ? " special" : " plain")
                                        << (isSlashEvent ? " slash" : ""));
        EffectMgr::Instance->Clear();
        events.IsSpecialSlash = isSpecial;
        if (isSlashEvent)
            events.PlaySlashEffectObj(slash);
        else
            events.PlayEffectObj(slash);
        EXPECT_EQ(Playing(), atOnce);
        // The two steps stand on either side of the delay of 0.2: at 0.15 the late effect must be
        // missing, and at 0.25 it must be there once.
        Do("run 0.15");
        for (const std::string& late : afterDelay)
            EXPECT_EQ(Playing().count(late), 0) << late << " is early";
        Do("run 0.1");
        for (const std::string& late : afterDelay)
            EXPECT_EQ(Playing().count(late), 1) << late;
    }

    // The first one's special form can also be played anywhere.
    EffectMgr::Instance->Clear();
    // Takes a position in the world and needs neither a plain slash nor the IsSpecialSlash switch.
    events.PlaySpecialSlashEffectObj(3, 1);
    const std::vector<AnimParticle*> particles = EffectMgr::Instance->GetNode().GetComponentsInChildren<AnimParticle>();
    const auto played = std::ranges::find_if(particles, &AnimParticle::IsPlaying);
    ASSERT_NE(played, particles.end());
    EXPECT_EQ((*played)->GetParticles().GetEffect()->name, "smash");
    EXPECT_NEAR(((*played)->GetNode().GetWorldPosition() - Vec2{3, 1}).Length(), 0, 0.001f);
    events.SpecialSlashList.clear();
    EffectMgr::Instance->Clear();
    // With an empty list there is no first entry, and the call must play nothing.
    events.PlaySpecialSlashEffectObj(3, 1);
    EXPECT_EQ(Playing(), Names{});
}

TEST_F(FightTest, TheFiguresClipsSwitchTheSpecialSlashesWhichEveryNewFigureAndBattleSwitchOff)
{
    Game::Instance->StopAllSequences();
    EnemyMgr::Instance->Clear();
    PlayerAnimEvent& events = *Hero().GetNode().GetComponentInChildren<PlayerAnimEvent>();
    Animator& animator = Hero().GetFigure().GetAnimator();
    const PlayerAnimEvent::SpecialSlash& special = events.SpecialSlashList.at(1);
    // The steps below need an entry whose special form comes later than its plain one. If the
    // figure's list is reordered, these asserts stop the test before it misleads.
    ASSERT_EQ(special.specialSlashType, PlayerAnimEvent::eSpecialSlashType::multi);
    ASSERT_GT(special.specialObjDelay, 0);

    // The third attack's slash is followed by its special form; the first's stays plain.
    Hero().SetIdle();
    Do("run 0.05");
    EffectMgr::Instance->Clear();
    animator.Play("attack_3");
    Do("run 0.05");
    EXPECT_TRUE(events.IsSpecialSlash);
    ASSERT_TRUE(Within(1, [&] { return Playing().contains(special.baseTemplate); }));
    // Checked on the very step at which the plain slash appeared, so a special form that ignored
    // its delay is caught.
    EXPECT_FALSE(Playing().contains(special.specialTemplate));
    EXPECT_TRUE(Within(special.specialObjDelay + 0.05f, [&] { return Playing().contains(special.specialTemplate); }));
    animator.Play("attack_1");
    Do("run 0.05");
    EXPECT_FALSE(events.IsSpecialSlash);

    // Switched on by hand, because the first attack has just switched it off and the reset would
    // otherwise go unseen. The events component is used again after this, so it must outlive the
    // change of figure.
    events.IsSpecialSlash = true;
    Hero().CostumeChange(User::GetWeaponType(true), false);
    EXPECT_FALSE(events.IsSpecialSlash) << "a new figure";

    // A new battle also drops a special slash that was still to come.
    events.IsSpecialSlash = true;
    EffectMgr::Instance->Clear();
    events.PlayEffectObj(special.baseTemplate);
    // Called while the special slash is still waiting for its delay. Both the switch and the
    // waiting slash must go, and the later check looks for the slash itself.
    Hero().Init();
    EXPECT_FALSE(events.IsSpecialSlash) << "a new battle";
    Do("run 0.3");
    EXPECT_FALSE(Playing().contains(special.specialTemplate));
}

TEST_F(FightTest, CrowdControlStandsOnTheHeadAndTheHerosIsTwoAndAHalfTimesAsLarge)
{
    EnemyObj& monster = Duel();
    const struct {
        CharacterObj* fighter;
        eCCType type;
        float scale;
    } effects[] = {{&monster, eCCType::shield, 1},
                   {&monster, eCCType::stealth, 1},
                   {&monster, eCCType::stun, 1},
                   {&Hero(), eCCType::knockback, 2.5f},
                   {&Hero(), eCCType::stun, 2.5f}};
    for (const auto& [fighter, type, scale] : effects) {
        SCOPED_TRACE(ToInt(type));
        // The head is read before the effect starts, so the effect is held to where the fighter
        // stood at that moment.
        const Vec2 head = fighter->GetHead();
        CCObj& effect = fighter->GetCCObj(type);
        effect.Activate(1);
        ASSERT_TRUE(fighter->IsActivateCC(type));
        EXPECT_NEAR((effect.GetNode().GetWorldPosition() - head).Length(), 0, 0.001f);
        EXPECT_EQ(effect.GetNode().GetScale().x, scale);
        EXPECT_EQ(effect.GetNode().GetScale().y, scale);
        // Ends this effect before the next row, which may use the same fighter.
        fighter->DeactivateCC();
    }
}

TEST_F(FightTest, ABattleOfOneWeaponCoversTheOtherTabsAndShadesEachOnce)
{
    // Only the claw is opened here; the hammer stays locked, so the test has one tab of each sort.
    // Index 1 of the shades is the claw's and index 2 the hammer's.
    Equip::SetOpenEquipType(eEquipType::claw);
    Node& bar = SkillMgr::Instance->GetNode();
    const UIButtonTab& tabs = bar.Get("Weapons").As<UIButtonTab>();
    const std::vector<Node*> shades = bar.FindAll("WeaponLimitShade");
    // A tab counts as reachable if some point of it can still be touched, so a cover laid over it
    // makes it unreachable even while it is shown.
    const auto reachable = [&](eEquipType _weapon) {
        return ScreenReader::FindTouchPoint(tabs.GetTab(ToInt(_weapon) - 1)).has_value();
    };

    Game::Instance->StartBattle(eBattleType::stage_boss, 1, 1);
    Do("run 2");
    EXPECT_FALSE(reachable(eEquipType::claw));
    EXPECT_FALSE(reachable(eEquipType::hammer));
    // The hammer is closed, and its lock shades its tab already.
    EXPECT_TRUE(shades.at(1)->IsActiveInHierarchy());
    EXPECT_FALSE(shades.at(2)->IsActiveInHierarchy());
    // Opening the hammer in the middle of the battle takes its lock away, so the battle's own
    // shade has to appear then, and not only when a battle starts.
    Equip::SetOpenEquipType(eEquipType::hammer);
    EXPECT_TRUE(shades.at(2)->IsActiveInHierarchy());

    Game::Instance->StartBattle(eBattleType::stage, 1, 1);
    Do("run 2");
    EXPECT_TRUE(reachable(eEquipType::claw));
}

TEST_F(FightTest, PassivesThatChangeTheRulesDoSoUntilTheyAreTakenOff)
{
    const std::pair<int, std::function<bool()>> cases[] = {
        {2014, [] { return SkillMgr::Instance->IsCritical(true, false); }},
        {2015, [] { return SkillMgr::Instance->IsCritical(false, true); }},
        {2022, [] { return SkillMgr::Instance->GetStatValue(eStatType::inc_atk, false, false) > 0; }},
        {2026, [] { return EnemyObj::IsPoison; }},
        {2027, [] { return SkillMgr::Instance->GetStatValue(eStatType::critical, true, false) > 0; }},
        {2036, [] { return EnemyObj::IsLockAtk; }},
        {2037, [] { return SkillMgr::Instance->GetStatValue(eStatType::critical, false, true) > 0; }},
        {2038, [] { return Hero().Hp == 1; }},
        {2039, [] { return Game::TimerThreshold == 0; }},
        {2040, [] { return Hero().Hp == 1; }}};
    for (const auto& [skill, isInForce] : cases) {
        Duel();
        // The rule must not be in force before the passive is mounted. Several of these live in
        // static state such as EnemyObj::IsPoison and Game::TimerThreshold, which a previous case
        // could have left set.
        EXPECT_FALSE(isInForce()) << skill;
        Mount(skill);
        // Some passives need time or a blow to show, hence the long wait. Putting skill 0 into the
        // slot then empties it, and the rule must lapse within 3 seconds.
        EXPECT_TRUE(Within(15, isInForce)) << skill;
        SkillMgr::Instance->SetPassiveSkill(1, 0);
        EXPECT_TRUE(Within(3, [&] { return !isInForce(); })) << skill;
    }
}

TEST_F(FightTest, ARevivalWorksOnceAndAShieldEndsWithItsSkill)
{
    Duel();
    Mount(2033);
    Hurt(100);
    EXPECT_TRUE(Within(4, [] { return Hero().IsLive() && Hero().Hp > 0; }));
    // The second fatal blow falls in the same battle, and the wait is as long as the one that was
    // enough for the revival.
    Hurt(100);
    Do("run 4");
    EXPECT_FALSE(Hero().IsLive());

    Duel();
    Mount(2024);
    // One percent is enough to raise the shield. Mounting another passive in the same slot must
    // then drop it at once, with no step between.
    Hurt(1);
    EXPECT_TRUE(Hero().IsNoDamage);
    Mount(2001);
    EXPECT_FALSE(Hero().IsNoDamage);
}

TEST_F(FightTest, ALongPressHoldsAnActiveSkillEvenInAPauseAndAHeldSkillNeverFires)
{
    const int skill = Skill::GetActiveSkills(User::GetWeaponType(true)).front();
    Skill::SetOpen(skill, true);
    Duel();
    ASSERT_TRUE(Within(3, [] { return Hero().CheckTarget(); }));

    // A press of 0.3 seconds is too short to hold the skill and 0.6 is enough. With the time scale
    // at 0 the press must still count, so it cannot be measured in game time.
    Do("hold SkillBar/Active 0.3");
    EXPECT_FALSE(Skill::IsHold(skill));
    Clock::SetTimeScale(0);
    Do("hold SkillBar/Active 0.6\nrun 0.3\nexpect SkillBar/Active/Hold");
    Clock::SetTimeScale(1);
    EXPECT_TRUE(Skill::IsHold(skill));
    // The button is filled so that the refusal below is due to the hold and not to the cooldown.
    SkillMgr::Instance->GetNode().GetComponentsInChildren<SkillButton>().front()->SetFill(1);
    EXPECT_FALSE(SkillMgr::Instance->ApplyActiveSkill(1, false));

    // Let go, the mark fades and the cooldown starts from nothing.
    Do("hold SkillBar/Active 0.6\nrun 0.2\nexpect SkillBar/Active/Hold\nrun 0.4\nabsent SkillBar/Active/Hold");
    EXPECT_FALSE(Skill::IsHold(skill));
    EXPECT_FALSE(SkillMgr::Instance->ApplyActiveSkill(1, false));
}

TEST_F(FightTest, AHoldOutlastsACrashOnceAMinuteHasPassed)
{
    const int skill = Skill::GetActiveSkills(User::GetWeaponType(true)).front();
    Skill::SetOpen(skill, true);
    // The opened skill is saved on its own first, so only the hold is left to reach the device by
    // itself during the minute that follows.
    Skill::Save(false);
    Duel();
    ASSERT_TRUE(Within(3, [] { return Hero().CheckTarget(); }));
    Do("hold SkillBar/Active 0.6");
    ASSERT_TRUE(Skill::IsHold(skill));
    // One second past the minute. Nothing in the test asks for a save after the hold.
    Do("run 61");
    Crash();
    Enter();
    EXPECT_TRUE(Skill::IsHold(skill));
}

TEST_F(FightTest, ABossThatIsTooStrongSendsTheHeroBackToTheStage)
{
    User::SetBestStage(60);
    User::SetStage(60);
    Do("tap Hud/Boss");
    EXPECT_EQ(Game::BattleType, eBattleType::stage_boss);
    EXPECT_TRUE(Within(60, [] { return Game::BattleType == eBattleType::stage; }));
    // Losing must change neither the best stage nor leave the automatic challenge on, which would
    // send the hero straight back to the same boss.
    EXPECT_EQ(User::Instance().best_stage, 60);
    EXPECT_FALSE(User::Instance().is_auto_next_stage_boss);
}

TEST_F(FightTest, ACriticalHitSoundsOfTheBladeOnlyForTheEdgedWeapons)
{
    EnemyObj& monster = Duel();
    std::map<std::string, int, std::less<>>& played = SndMgr::Instance().OneShotCounts;
    // Sums the counts over a prefix, because the sound is drawn by number and any of its variants
    // may have played.
    const auto countOf = [&](std::string_view _kind) {
        int count = 0;
        for (const auto& [name, times] : played)
            count += name.starts_with(_kind) ? times : 0;
        return count;
    };
    // Before the first choice of a weapon the stored type is none, and it sounds as the blunt ones.
    const std::pair<eEquipType, bool> cases[] = {{eEquipType::none, false}, {eEquipType::scythe, true},
                                                 {eEquipType::claw, true},  {eEquipType::hammer, false},
                                                 {eEquipType::wing, true},  {eEquipType::gun, false}};
    for (const auto& [weapon, isEdged] : cases) {
        // Writes the stored type directly, as none is among the cases. The hit is then dealt to
        // the monster by hand, so the hero's own figure does not matter.
        User::Instance().weapon_type = ToInt(weapon);
        played.clear();
        monster.AddDmg(0, false, eDmgType::critical, eDmgColorType::none, 10, EffectMgr::GetBase(1), false, true);
        EXPECT_EQ(countOf("SFX_HIT_SWORD_CRITICAL_"), isEdged ? 1 : 0) << ToInt(weapon);
        EXPECT_EQ(countOf("SFX_HIT_BLUNT_CRITICAL_"), isEdged ? 0 : 1) << ToInt(weapon);
        // Past the limit of one sound of a kind at a time.
        Do("run 0.2");
    }
}

TEST_F(FightTest, TheGoldIconSparklesOnlyOverTheStageBattle)
{
    AnimParticle& sparkle = *MenuTop::Instance->AnimParticleGoldGet;
    for (const eBattleType type : {eBattleType::stage_boss, eBattleType::stage}) {
        Game::Instance->StartBattle(type, 1, 1);
        Do("run 1");
        // Stopped first, so that only the call below can set it playing.
        sparkle.Stop();
        UIBattleTop::Instance->PlayAnimGetGold();
        EXPECT_EQ(sparkle.IsPlaying(), type == eBattleType::stage) << ToInt(type);
    }
}

TEST_F(FightTest, ADyingMonsterFadesEvenlyFromRedToNothingInASecond)
{
    EnemyObj& monster = Duel();
    // The damage equals all the health that is left, so this one hit is fatal. The colour is read
    // at once, before any fading, and serves as the full value.
    monster.AddDmg(0, false, eDmgType::normal, eDmgColorType::none, monster.Hp, EffectMgr::GetBase(1), false, true);
    const Color red = monster.GetFigure().GetNode().GetTint();
    ASSERT_GT(red.r, red.g);
    for (const float share : {0.25f, 0.5f, 0.75f}) {
        // The steps add up, so the share is also the time since death: at 0.25 seconds 0.75 of
        // each colour must be left, at 0.75 seconds 0.25.
        Do("run 0.25");
        const Color tint = monster.GetFigure().GetNode().GetTint();
        const float left = 1 - share;
        EXPECT_NEAR(tint.r, red.r * left, 0.02f) << share;
        EXPECT_NEAR(tint.g, red.g * left, 0.02f) << share;
        EXPECT_NEAR(tint.b, red.b * left, 0.02f) << share;
        // Opacity may be lowered on the figure or on its node, so the product of both is compared.
        EXPECT_NEAR(tint.a * monster.GetNode().GetAlpha(), left, 0.02f) << share;
    }
    // Brings the time to 1.05 seconds, just past the end of the fade.
    Do("run 0.3");
    EXPECT_FALSE(monster.IsActive());
}

TEST_F(FightTest, AGaugesLostShareTrailsAtOnePaceOfWidthWhateverItsLength)
{
    EnemyObj& monster = Duel();
    Hero().SetIdle();
    Gauge& gauge = *monster.GaugeHp;
    const Image& lost = gauge.GetNode().Get("Lost").As<Image>();
    const Vec2 scale = gauge.GetNode().GetScale();
    for (const float longer : {1.0f, 1.8f}) {
        // Scaled from the size stored before the loop, so the second round is 1.8 times the
        // original and not of the previous round.
        gauge.GetNode().SetScale(scale * longer);
        const float width = gauge.GetNode().Get("Fill").GetWorldRect().Width();
        gauge.SetFill(1);
        gauge.StartAnimFill(0.1f);
        Do("run 0.3");
        const float before = lost.GetFillAmount();
        Do("run 0.5");
        // Half a unit of width a second.
        EXPECT_NEAR((before - lost.GetFillAmount()) * width, 0.25f, 0.01f) << longer;
    }
}

TEST_F(FightTest, WeaponsThatTheStageBattlesDropOutlastACrashOnceAWaveRunOrABossIsOver)
{
    // Every monster and every roll of the boss drops a weapon, and everything falls at a touch.
    constexpr int WEAPON = 105;
    UseTable<Stage>("id,area_id,order_id,area_name_id,clear_gold_multiple,drop_gold,drop_exp,drop_equip,"
                    "drop_equip_chance,monster_cnt,monster_hp,monster_type1,accuracy,dodge,boss_time,boss_type,"
                    "boss_atk_delay,boss_atk_cnt,boss_atk,boss_hp,boss_accuracy,boss_dodge,boss_drop_cnt\n"
                    "1,1,1,2310001,1,10,2,105,100,2,1,mob_01,10,0,30,boss_01,\"2,3\",\"1,2\",0,1,20,0,3\n"
                    "2,1,2,2310001,1,10,2,105,100,2,1,mob_01,10,0,30,boss_01,\"2,3\",\"1,2\",0,1,20,0,3\n");
    // The wave run counts as over past wave 10, the boss battle once the best stage has moved on
    // to 2, which is why the table has a second stage.
    const std::pair<eBattleType, std::function<bool()>> ends[] = {
        {eBattleType::stage, [] { return Game::BattleWave > 10; }},
        {eBattleType::stage_boss, [] { return User::Instance().best_stage > 1; }}};
    for (const auto& [type, isOver] : ends) {
        SCOPED_TRACE(ToInt(type));
        // Read anew for each battle, since the weapons of the first are kept for the second.
        const int64_t before = Equip::GetCount(WEAPON);
        Game::Instance->StartBattle(type, 1, 1);
        ASSERT_TRUE(Within(120, isOver));
        const int64_t won = Equip::GetCount(WEAPON);
        EXPECT_GT(won, before);
        // Past the box, before the next wave.
        Do(type == eBattleType::stage ? "run 2" : "run 0.1");
        Crash();
        Enter();
        // No minute passes before the crash, so the end of the run or the boss must have saved the
        // winnings by itself.
        EXPECT_EQ(Equip::GetCount(WEAPON), won);
    }
}

// A player stuck at a boss taps it again before the wave run reaches its box, and so comes to neither save of the
// winnings: the battle's timer keeps all that they won but the last minute.
TEST_F(FightTest, WhatTheWavesPayBetweenTriesOfABossTooStrongOutlastsACrashOnceAMinuteHasPassed)
{
    constexpr int WEAPON = 105;
    // The boss has 10^15 health and 10 seconds on the clock, so each try is lost on time.
    UseTable<Stage>(
        "id,area_id,order_id,area_name_id,clear_gold_multiple,drop_gold,drop_exp,drop_equip,"
        "drop_equip_chance,monster_cnt,monster_hp,monster_type1,accuracy,dodge,boss_time,boss_type,"
        "boss_atk_delay,boss_atk_cnt,boss_atk,boss_hp,boss_accuracy,boss_dodge,boss_drop_cnt\n"
        "1,1,1,2310001,1,10,2,105,100,2,1,mob_01,10,0,10,boss_01,\"2,3\",\"1,2\",0,1000000000000000,20,0,3\n");
    const auto read = [] {
        return std::map<std::string, int64_t>{{"gold", Item::Get(eItemType::gold).ToLong()},
                                              {"exp", Item::Get(eItemType::exp).ToLong()},
                                              {"weapons", Equip::GetCount(WEAPON)},
                                              {"mastery", WeaponMastery::GetExp(User::GetWeaponType(true)).ToLong()}};
    };
    const auto before = read();
    Game::Instance->StartBattle(eBattleType::stage, 1, 1);
    ASSERT_TRUE(Within(30, [] { return Game::BattleWave >= 4; }));
    Do("run 2");
    const auto won = read();
    // All four amounts must have grown before the tries begin; one that stood still would pass the
    // last check whether or not it was saved.
    for (const auto& [name, amount] : won)
        ASSERT_GT(amount, before.at(name)) << name;

    // Each try is lost when its time is up; the next begins as soon as the stage's battle is back and the advice
    // after a loss is closed.
    for (double start = Clock::RealTime(); Clock::RealTime() < start + 61;) {
        Do("until Hud/Boss 30");
        // Goes back one popup at a time, at most five, so a popup that will not close cannot hang
        // the loop.
        for (int backs = 0; backs < 5 && Popup::IsShowing(); ++backs)
            Do("back\nrun 0.5");
        Do("tap Hud/Boss");
        ASSERT_EQ(Game::BattleType, eBattleType::stage_boss);
        ASSERT_TRUE(Within(30, [] { return Game::BattleType == eBattleType::stage; }));
        // Shows that the wave run stayed short of its end, so its save cannot be what keeps the
        // winnings.
        ASSERT_LT(Game::BattleWave, 10);
    }
    Crash();
    Enter();
    const auto kept = read();
    // More may have been won and saved during the tries, so the amounts kept can be larger than
    // those noted before them.
    for (const auto& [name, amount] : won)
        EXPECT_GE(kept.at(name), amount) << name;
}

TEST_F(FightTest, TheMapClosesWithOneClickByItsButtonOrByTheBackKey)
{
    std::map<std::string, int, std::less<>>& played = SndMgr::Instance().OneShotCounts;
    for (const char* close : {"tap PopupStageSelect/Close", "back"}) {
        Do("tap Hud/Map\nrun 1");
        ASSERT_TRUE(Popup::IsShowing());
        played.clear();
        Do(Format("{0}\nrun 1", close));
        EXPECT_FALSE(Popup::IsShowing()) << close;
        // The count covers the closing alone, as it is cleared after the map has opened. A close
        // handled twice would give 2.
        EXPECT_EQ(played["SFX_UI_001"], 1) << close;
    }
}

TEST_F(FightTest, AStartAtAnyMomentOfAnotherBattleLeavesNothingBehind)
{
    User::SetBestStage(60);
    User::Instance().is_auto_skill = true;
    // Cuts the boss battle off at 25 moments, from 0.02 to 8.9 seconds, to catch its opening, its
    // fight and its end. Skills fire by themselves, so they are cut short as well.
    for (float seconds = 0.02f; seconds < 9; seconds += 0.37f) {
        SCOPED_TRACE(seconds);
        Game::Instance->StartBattle(eBattleType::stage_boss, 1, 60);
        Do(Format("run {0:0.##}", seconds));
        Game::Instance->StartBattle(eBattleType::stage, 1, 1);
        // Neither the screen lock, the fade nor the mark on the weapons may outlive the battle
        // that put them up.
        Do("run 1\nabsent LockAll\nabsent Interface/Fade\nabsent WeaponsBusy");
        EXPECT_TRUE(Hero().IsLive());
        EXPECT_FALSE(Hero().IsDisabledByCC() || Game::IsTimeover);

        const BigInteger gold = Item::Get(eItemType::gold);
        // Gold has to come in, which shows that the new battle really runs and is not merely set
        // up.
        EXPECT_TRUE(Within(15, [&] { return Item::Get(eItemType::gold) > gold; }));
        EXPECT_EQ(Game::BattleType, eBattleType::stage);
    }
}

TEST_F(FightTest, TextsThatStartTogetherOnAFighterStayReadable)
{
    Duel();
    EnemyMgr::Instance->Clear();
    Do("run 1");
    AnimTextMgr& texts = *AnimTextMgr::Instance;
    const Vec2 head = Hero().GetHead();
    // All six start on one frame at one point, with different kinds and lengths, which is the
    // hardest case for keeping them apart.
    texts.Play(head, eDmgType::critical, eDmgColorType::white, 48'210);
    texts.Play(head, eDmgType::normal, eDmgColorType::orange, 1'234'567);
    texts.Play(head, eDmgType::deadly_strike, eDmgColorType::white, 9);
    texts.PlayMiss(head);
    texts.PlayYellow("Stun", head);
    texts.Play(head, eDmgType::normal, eDmgColorType::none, 777);

    // Once they have popped, through the rise and the fade.
    for (const char* step : {"run 0.25", "run 0.4"}) {
        Do(step);
        std::vector<Rect> shown;
        for (const Text* label : texts.GetNode().GetComponentsInChildren<Text>())
            if (label->IsActiveAndEnabled())
                shown.push_back(label->GetNode().GetWorldRect());
        // The exact number matters: if some texts were dropped or hidden, the rest could pass the
        // overlap check with ease.
        ASSERT_EQ(shown.size(), 6U) << step;
        for (size_t i = 0; i < shown.size(); ++i)
            for (size_t j = i + 1; j < shown.size(); ++j)
                EXPECT_TRUE(shown[i].Intersection(shown[j]).IsEmpty()) << step << ": " << i << " and " << j;
    }
}

TEST_F(FightTest, TextsStartWhereTheyAreAskedAndNeverWithinHalfAUnitOfTheCeiling)
{
    Duel();
    EnemyMgr::Instance->Clear();
    Do("run 1");
    AnimTextMgr& texts = *AnimTextMgr::Instance;
    const float ceiling = Game::Instance->GetDmgTextLimitY();
    const auto shown = [&] {
        std::vector<const AnimText*> all;
        for (const AnimText* text : texts.GetNode().GetComponentsInChildren<AnimText>())
            if (text->IsActive())
                all.push_back(text);
        return all;
    };

    // One at a time, each where it was asked: 0.25 above the point, or 0.5 under the ceiling.
    for (const float below : {2.0f, 0.74f, 0.3f, 0.0f}) {
        for (int i = 0; i < 4; ++i) {
            const Vec2 point{-1.5f + static_cast<float>(i), ceiling - below};
            texts.Play(point, eDmgType::normal, eDmgColorType::white, 88);
            ASSERT_EQ(shown().size(), 1U);
            const Vec2 start = shown().front()->GetNode().GetWorldPosition();
            EXPECT_FLOAT_EQ(start.x, point.x) << below;
            EXPECT_FLOAT_EQ(start.y, std::min(point.y + 0.25f, ceiling - 0.5f)) << below;
            // Lets the text run out, so the next one starts on an empty field and has nothing to
            // avoid.
            Do("run 1");
        }
    }

    // Many at once under the ceiling stay apart without climbing over it.
    for (int i = 0; i < 6; ++i)
        texts.Play({0, ceiling - 0.6f}, eDmgType::normal, eDmgColorType::white, 1'000 + i);
    // Each of the six would start 0.35 under the ceiling, so the limit holds them all at one
    // height. Room may be found beside or below, but not above.
    for (const AnimText* text : shown())
        EXPECT_LE(text->GetNode().GetWorldPosition().y, ceiling - 0.5f);
    Do("run 0.25");
    std::vector<Rect> rects;
    for (const Text* label : texts.GetNode().GetComponentsInChildren<Text>())
        if (label->IsActiveAndEnabled())
            rects.push_back(label->GetNode().GetWorldRect());
    ASSERT_EQ(rects.size(), 6U);
    for (size_t i = 0; i < rects.size(); ++i)
        for (size_t j = i + 1; j < rects.size(); ++j)
            EXPECT_TRUE(rects[i].Intersection(rects[j]).IsEmpty()) << i << " and " << j;
}

TEST_F(FightTest, TheFeedAndTheOfflineButtonRideOnTheSkillBarAndTheFightSitsLowerOverAnOpenPanel)
{
    const Node& bar = SkillMgr::Instance->GetNode();
    Node& interface = Game::Instance->GetNode().Get("Interface");
    // How far the hero's feet stand above the bar's top, on screen.
    const auto footing = [&] {
        return Game::Instance->MainCameraWorldPosToWorldPos(Hero().GetPosition()).y - bar.GetWorldRect().max.y;
    };
    const auto expectOnBar = [&](const char* _when) {
        // Both roots must keep the same distance of 160 above the bar in each state, so they move
        // along with it when a panel raises it.
        for (const char* root : {"AcquiredItemRoot", "OfflineGoldRoot"})
            EXPECT_FLOAT_EQ(interface.Get(root).GetPosition().y, bar.GetPosition().y + 160) << _when << ": " << root;
    };

    Do("run 1");
    expectOnBar("no panel");
    const float wide = footing();
    Do("tap MenuBottom/Menu/Touch\nrun 0.5");
    expectOnBar("a panel open");
    // The bar rises with the panel, so the feet come closer to its top. The expected loss of 1.2
    // is scaled by the zoom in force while the panel is open.
    EXPECT_NEAR(wide - footing(), 1.2f * Game::CurrCameraZoom, 0.001f);
    Do("tap MenuBottom/Menu/Touch\nrun 0.5");
    expectOnBar("the panel closed");
    EXPECT_NEAR(footing(), wide, 0.001f);
}

TEST_F(FightTest, FlightsInTheAirFollowThePanelsThatOpenAndClose)
{
    using enum MenuBottom::eMenuType;
    UIRewardEffMgr& flights = *UIRewardEffMgr::Instance;
    MenuBottom& menu = *MenuBottom::Instance;
    // How much of each kind of flight that is in the air can be seen.
    const auto seen = [&](std::string_view _kind) {
        float alpha = 0;
        for (const Node* icon : flights.GetNode().FindAll(_kind)) {
            if (!icon->IsActiveInHierarchy())
                continue;
            float shown = 1;
            for (const Node* node = icon; node; node = node->GetParent())
                shown *= node->GetAlpha();
            alpha = std::max(alpha, shown);
        }
        return alpha;
    };
    const int equipId = 101;
    const Vec2 from = flights.GetNode().GetWorldPosition();

    menu.SelectMenu(none);
    flights.ShowEquip(equipId, from);
    flights.ShowPickedCoin(from, nullptr);
    Do("run 0.1");
    ASSERT_EQ(seen("Equip"), 1);
    ASSERT_EQ(seen("PickedCoin"), 1);
    menu.SelectMenu(adventure);
    Do("run 0.1");
    // The flights began with no panel open and are still in the air, so hiding must be applied on
    // the way and not only at the start.
    EXPECT_EQ(seen("Equip"), 0) << "a panel opened after the start";
    EXPECT_EQ(seen("PickedCoin"), 0);

    // Lets the first flights finish, so that the reading below is of the second pair, which starts
    // behind an open panel.
    Do("run 1");
    flights.ShowEquip(equipId, from);
    flights.ShowPickedCoin(from, nullptr);
    Do("run 0.1");
    menu.SelectMenu(none);
    Do("run 0.1");
    EXPECT_EQ(seen("Equip"), 1) << "the panel closed after the start";
    EXPECT_EQ(seen("PickedCoin"), 1);
}

TEST_F(FightTest, AFeedLineIsWholeOnScreenOnceItHasSlidIn)
{
    // A large sum makes the line a long one, which is the likeliest to run off the screen.
    AcquiredItemInfoMgr::Instance->Show({eItemType::gold, BigInteger(123'456'789) * 1'000});
    bool slid = false;
    for (int frame = 0; frame < 10; ++frame) {
        Do("run 0.016");
        // Notes whether some frame caught a line while it was still sliding in. Without that the
        // check of the screen would only have seen lines at rest.
        for (const AcquiredItemInfoObj* line :
             AcquiredItemInfoMgr::Instance->GetNode().GetComponentsInChildren<AcquiredItemInfoObj>())
            slid |= line->IsActive() && line->IsEntering();
        // Problems elsewhere on the screen are left aside; only those that name the feed's root
        // count here.
        for (const std::string& problem : ScreenReader().FindProblems())
            EXPECT_EQ(problem.find("AcquiredItemRoot"), std::string::npos) << frame << ": " << problem;
    }
    EXPECT_TRUE(slid);
}

TEST_F(FightTest, TheNewestFeedLineIsDrawnOverTheOlderOnes)
{
    AcquiredItemInfoMgr& feed = *AcquiredItemInfoMgr::Instance;
    for (int shown = 1; shown <= 7; ++shown) {
        // Each line carries its own sum, from 90,001 to 90,007, so the newest can be found by its
        // text wherever it sits among the nodes.
        feed.Show({eItemType::gold, 90'000 + shown});
        const auto lines = feed.GetNode().GetComponentsInChildren<AcquiredItemInfoObj>();
        const auto newest = std::ranges::find_if(lines, [&](const AcquiredItemInfoObj* _line) {
            return ScreenReader::GetText(_line->GetNode()).ends_with(Format("90,00{0}", shown));
        });
        ASSERT_NE(newest, lines.end()) << shown;
        for (const AcquiredItemInfoObj* line : lines) {
            if (line != *newest && line->IsActive()) {
                // A later sibling is drawn over an earlier one, so the newest must come after
                // every other active line, also when its object has been used before.
                EXPECT_LT(line->GetNode().GetSiblingIndex(), (*newest)->GetNode().GetSiblingIndex()) << shown;
            }
        }
        // Far too short for a line to leave, so the lines pile up and there are older ones to
        // compare with.
        Do("run 0.02");
    }
}

TEST_F(FightTest, TheFeedKeepsClearOfTheLeftButtonsWhenAMenuRaisesIt)
{
    // Over an open panel the feed stands close under the column, with room for a line or two.
    AcquiredItemInfoMgr& feed = *AcquiredItemInfoMgr::Instance;
    const auto showFive = [&] {
        for (int i = 0; i < 5; ++i)
            feed.Show({eItemType::gold, 9});
        Do("run 0.2");
    };
    const auto expectClear = [&](const char* _when) {
        int shown = 0;
        for (const AcquiredItemInfoObj* line : feed.GetNode().GetComponentsInChildren<AcquiredItemInfoObj>()) {
            if (!line->IsActive())
                continue;
            ++shown;
            for (const Node* button : MenuTop::Instance->RectTransformLeftButtons->GetChildren())
                if (button->IsActiveInHierarchy()) {
                    EXPECT_TRUE(line->GetNode().GetWorldRect().Intersection(button->GetWorldRect()).IsEmpty())
                        << _when << ": " << button->GetName();
                }
        }
        // With no line shown, the comparison with the buttons would pass without having looked at
        // anything.
        EXPECT_GE(shown, 1) << _when;
    };

    showFive();
    Do("tap MenuBottom/Menu/Touch");
    Do("run 0.5");
    // These lines were already standing when the menu raised the feed, so they must be cleared
    // away or moved. The second round tests lines added while it is raised.
    expectClear("lines shown before the menu opened");
    showFive();
    expectClear("lines shown with the menu open");
}

} // namespace
} // namespace Kel
