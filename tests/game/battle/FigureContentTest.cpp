#include "engine/animation/FigureLibrary.h"
#include "engine/records/Format.h"
#include "game/GameTest.h"
#include "game/battle/tables/Stage.h"
#include "game/character/appearance/Costume.h"

#include <set>

namespace Kel {

namespace {

using Names = std::vector<std::string>;

class FigureContent : public GameTest {
protected:
    /// Each clip exists and has exactly these events in this order, besides those that only show something.
    static void ExpectEvents(const std::string& _rig, const Names& _clips, const Names& _events)
    {
        for (const std::string& name : _clips) {
            const Clip* clip = FindClip(FigureLibrary::GetRig(_rig).clips, name);
            ASSERT_TRUE(clip) << _rig << " lacks " << name;
            Names events;
            for (const Clip::Cue& cue : clip->cues) {
                if (cue.name == "PlayEffectObj")
                    EXPECT_NO_THROW(FigureLibrary::GetEffect(cue.argument)) << _rig << " " << name;
                else if (cue.name != "ReadyToDash")
                    events.push_back(cue.name);
            }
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

TEST_F(FigureContent, EveryMonsterStrikesOnceAndReturnsToIdle)
{
    std::set<std::string> rigs{"dragon", "ghost", "stone_1", "stone_2", "stone_3", "monster_target_1"};
    for (int stage = 1; stage <= Stage::MAX_BOOK_CNT(); ++stage) {
        const Stage::Book& book = Stage::GetBook(stage);
        rigs.insert(
            {book.monster_type1, book.monster_type2, book.monster_type3, Stage::GetBossMonster(stage).res_name});
    }

    for (const std::string& rig : rigs) {
        ExpectEvents(rig, {"idle", "hit"}, {});
        ExpectEvents(rig, {"attack_1", "attack_2"}, {"Attack", "AnimFinish"});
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
    ExpectEvents("avatar_hammer", {"attack_start", "attack_end"}, {"AnimFinish"});
}

} // namespace

} // namespace Kel
