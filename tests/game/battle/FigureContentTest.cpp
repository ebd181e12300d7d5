/*
 * Checks that the animation content offers what the battle code asks for by name: rigs, clips, the
 * cues a clip sends, and effects. The tests take their rig names from the game tables or from
 * fixed lists and look them up in FigureLibrary. Most of them go through ExpectEvents, which
 * compares a clip's cues in order with an expected list; the others build a Figure and look at
 * what it shows after a change of rig or weapon.
 */
#include "engine/animation/FigureLibrary.h"
#include "engine/records/Format.h"
#include "game/GameTest.h"
#include "game/battle/effects/EffectMgr.h"
#include "game/battle/fighters/CharacterAnimEvent.h"
#include "game/battle/tables/Stage.h"
#include "game/character/appearance/Costume.h"
#include "game/character/appearance/WeaponLook.h"

#include <set>

namespace Kel {

namespace {

using Names = std::vector<std::string>;

class FigureContent : public GameTest {
protected:
    /// Each clip exists and has exactly these events in this order, besides those that only show something.
    static void ExpectEvents(const std::string& _rig, const Names& _clips, const Names& _events)
    {
        // A missing clip ends only this call, because ASSERT_TRUE returns from the helper and not
        // from the test. The clips after it in the list go unchecked, but the test carries on with
        // its next call.
        for (const std::string& name : _clips) {
            const Clip* clip = FindClip(FigureLibrary::GetRig(_rig).clips, name);
            ASSERT_TRUE(clip) << _rig << " lacks " << name;
            Names events;
            for (const Clip::Cue& cue : clip->cues) {
                // Cues that start an effect must name one that loads, but they stay out of the
                // comparison: PlayEffectObj, Attack, AnimFinish counts as Attack, AnimFinish.
                if (cue.name == "PlayEffectObj" || cue.name == "PlaySlashEffectObj")
                    EXPECT_NO_THROW(FigureLibrary::GetEffect(cue.argument)) << _rig << " " << name;
                else if (cue.name != "ReadyToDash" && cue.name != "IsSpecialSlash")
                    events.push_back(cue.name);
            }
            // The match is exact, so a doubled or misplaced cue fails too, and an empty list means
            // that the clip may send nothing but the cues skipped above.
            EXPECT_EQ(events, _events) << _rig << " " << name;
        }
    }
};

TEST_F(FigureContent, EveryCostumeSendsTheEventsThatTheHeroWaitsFor)
{
    for (const auto& [id, book] : Costume::GetBooks()) {
        const std::string rig = Format("player_{0}", id);
        ExpectEvents(rig, {"idle", "move", "hit", "change"}, {});
        ExpectEvents(rig, {"attack_1", "attack_2", "attack_3"}, {"Attack", "AnimFinish"});
        ExpectEvents(rig, {"skill_1", "skill_2", "skill_3", "skill_5"}, {"ApplySkillDmg", "AnimFinish"});
        ExpectEvents(rig, {"skill_4", "skill_6", "die"}, {"AnimFinish"});
    }
}

TEST_F(FigureContent, EveryCostumesSpecialSlashesAreEffects)
{
    PlayerAnimEvent& events = Build("<figure class=\"PlayerAnimEvent\"/>").As<PlayerAnimEvent>();
    for (const auto& [id, book] : Costume::GetBooks()) {
        const std::string rig = Format("player_{0}", id);
        // The rig has to be set before Build, since the slashes are expected to be those of the
        // current rig.
        events.GetNode().GetComponent<Figure>()->SetRig(rig);
        ASSERT_NO_THROW(events.Build()) << rig;
        EXPECT_FALSE(events.SpecialSlashList.empty()) << rig << " has none to follow the fourth skill's hits";
        for (const PlayerAnimEvent::SpecialSlash& slash : events.SpecialSlashList)
            for (const std::string& effect : {slash.baseTemplate, slash.specialTemplate})
                EXPECT_TRUE(FigureLibrary::HasEffect(effect)) << rig << " " << effect;
    }
}

TEST_F(FigureContent, EachSkillOfEachWeaponHitsWithAnEffectOfItsOwn)
{
    // A set drops duplicates, so the size checked below is reached only if no two pairs of weapon
    // and slot share a name. Slots 0 to 6 give seven names per weapon.
    std::set<std::string> names;
    for (const eEquipType weapon : WEAPON_TYPES)
        for (int slot = 0; slot <= 6; ++slot) {
            const std::string name = EffectMgr::GetHit(weapon, slot, 1).name;
            EXPECT_NO_THROW(FigureLibrary::GetEffect(name)) << name;
            names.insert(name);
        }
    EXPECT_EQ(names.size(), WEAPON_TYPES.size() * 7);

    // What lies outside the weapons and the six slots is the scythe's, and a plain hit.
    EXPECT_EQ(EffectMgr::GetHit(eEquipType::acc, 3, 1).name, EffectMgr::GetHit(eEquipType::scythe, 3, 1).name);
    EXPECT_EQ(EffectMgr::GetHit(eEquipType::claw, 7, 1).name, EffectMgr::GetHit(eEquipType::claw, 0, 1).name);
}

TEST_F(FigureContent, OnlyTheHighestGradesOfAWeaponGlowInTheHand)
{
    Figure& figure = Build("<figure rig=\"player_101\"/>").As<Figure>();
    for (const eEquipType weapon : WEAPON_TYPES)
        for (int order = 1; order <= 25; ++order) {
            WeaponLook::Show(figure, weapon, order);
            // Order 16 must show nothing and order 17 is the first to glow. One figure serves all
            // weapons, so order 1 of the next weapon also proves that the glow of order 25 is
            // taken away again.
            EXPECT_EQ(figure.GetPartEffect("weapon") != nullptr, order >= 17) << ToInt(weapon) << " " << order;
        }
    const Effect* last = figure.GetPartEffect("weapon");
    WeaponLook::Show(figure, eEquipType::scythe, 24);
    EXPECT_NE(figure.GetPartEffect("weapon"), last) << "each grade glows its own way";

    figure.SetRig("player_102");
    EXPECT_EQ(figure.GetPartEffect("weapon"), nullptr) << "a new figure holds nothing yet";
}

TEST_F(FigureContent, EveryMonsterStrikesOnceAndReturnsToIdle)
{
    // Stages may share monsters, and the set has each rig checked once.
    std::set<std::string> rigs{"dragon", "ghost", "stone_1", "stone_2", "stone_3", "monster_target_1"};
    for (int stage = 1; stage <= Stage::MAX_BOOK_CNT(); ++stage) {
        const Stage::Book& book = Stage::GetBook(stage);
        rigs.insert(
            {book.monster_type1, book.monster_type2, book.monster_type3, Stage::GetBossMonster(stage).res_name});
    }

    for (const std::string& rig : rigs) {
        ExpectEvents(rig, {"idle", "hit"}, {});
        ExpectEvents(rig, {"attack_1", "attack_2"}, {"Attack", "AnimFinish"});
        // This covers clips that the calls above don't name: one that neither loops nor leads to
        // idle would leave the monster without a way back.
        for (const Clip& clip : FigureLibrary::GetRig(rig).clips)
            EXPECT_TRUE(clip.loops || clip.next == "idle") << rig << " " << clip.name;
    }
}

TEST_F(FigureContent, AvatarsReportTheEndOfEntriesAttacksAndExits)
{
    for (const char* rig : {"avatar_scythe", "avatar_claw", "avatar_hammer", "avatar_wing", "avatar_gun"}) {
        ExpectEvents(rig, {"idle", "run"}, {});
        ExpectEvents(rig, {"battlein", "battleout"}, {"AnimFinish"});
        ExpectEvents(rig, {"attack_1", "attack_2"}, {"Attack", "AnimFinish"});
    }
    // These two clips are asked of the hammer alone, and they must not send an Attack.
    ExpectEvents("avatar_hammer", {"attack_start", "attack_end"}, {"AnimFinish"});
}

} // namespace

} // namespace Kel
