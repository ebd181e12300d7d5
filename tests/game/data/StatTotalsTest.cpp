#include "game/battle/Game.h"
#include "game/battle/skills/SkillMgr.h"
#include "game/character/appearance/Costume.h"
#include "game/character/appearance/PhotoFrame.h"
#include "game/character/classes/PlayerClass.h"
#include "game/character/growth/PlayerAbility.h"
#include "game/character/growth/PlayerGrowth.h"
#include "game/character/growth/PlayerPotentiality.h"
#include "game/character/growth/WeaponMastery.h"
#include "game/character/promotion/PlayerPromotion.h"
#include "game/character/promotion/PopupPlayerPromotionOpt.h"
#include "game/character/skills/Skill.h"
#include "game/character/skills/SkillSlot.h"
#include "game/data/GameData.h"
#include "game/data/Item.h"
#include "game/data/User.h"
#include "game/equipment/buffs/ScrollBuff.h"
#include "game/equipment/crew/Crew.h"
#include "game/equipment/crew/CrewList.h"
#include "game/equipment/gear/Equip.h"
#include "game/equipment/relics/Relic.h"
#include "game/equipment/runes/Rune.h"
#include "game/equipment/sets/EquipSet.h"
#include "game/equipment/treasures/Treasure.h"
#include "game/missions/contents/ContentsMap.h"
#include "game/online/OnlineTest.h"

namespace Kel {
namespace {

/// The real game in battle, where every system that adds to the totals is at work.
class StatTotalsTest : public OnlineTest {
protected:
    StatTotalsTest() { Enter(); }

    /// Reads every total, so that each is cached and a change that fails to mark one leaves it behind.
    static std::vector<std::string> ReadTotals()
    {
        std::vector<std::string> totals;
        for (int key = 0; key < ToInt(eStatType::max); ++key)
            totals.push_back(GameData::GetStatValue(static_cast<eStatType>(key)).ToString());
        return totals;
    }

    /// Each cached total that the records no longer give, with both numbers.
    static std::map<eStatType, std::string> FindOutdated()
    {
        std::map<eStatType, std::string> outdated;
        for (const GameData::OutdatedTotal& total : GameData::FindOutdatedTotals())
            outdated[total.type] =
                Format("{0} is {1} for {2}", ToName(total.type), total.cached.ToString(), total.fresh.ToString());
        return outdated;
    }

    /// A passive in each slot, each of them in force.
    void MountPassives()
    {
        const int passives[] = {2001, 2008, 2020};
        for (int slot = 1; slot <= std::ssize(passives); ++slot) {
            Skill::SetOpen(passives[slot - 1], true);
            SkillSlot::SetOpen(slot, true);
            SkillMgr::Instance->SetPassiveSkill(slot, passives[slot - 1]);
        }
        Do("run 15");
        SkillMgr::Instance->AddConditionMissDodge();
    }

    struct Change {
        std::string name;
        std::function<void()> make;
        /// Some changes reach no total, and may only leave them as they are.
        bool moves = true;
    };

    /// Each change in turn must leave every cached total equal to what the records give.
    void Walk(const std::vector<Change>& _changes)
    {
        for (const Change& change : _changes) {
            SCOPED_TRACE(change.name);
            const std::vector<std::string> before = ReadTotals();
            // What an earlier change left behind is its own fault.
            const std::map<eStatType, std::string> known = FindOutdated();
            change.make();
            // A total that was marked is read again from the shares that the systems keep; one that was not stays.
            const std::vector<std::string> after = ReadTotals();
            std::vector<std::string> outdated;
            for (const auto& [type, total] : FindOutdated())
                if (!known.contains(type))
                    outdated.push_back(total);
            EXPECT_THAT(outdated, testing::IsEmpty());
            if (change.moves) {
                EXPECT_NE(after, before) << "the change reached no total, so it shows nothing";
            }
        }
    }

    std::vector<Change> ListChanges();

    /// Every system's saved record as it stands.
    static std::map<const SaveBook*, std::string> ReadRecords()
    {
        std::map<const SaveBook*, std::string> records;
        for (const SaveBook* book : SaveBook::All())
            records[book] = book->SaveDataToString(false);
        return records;
    }

    /// Rerolls the promotion's options with chips to spare, and closes every popup before or after the pointer is let
    /// go.
    void Reroll(std::string_view _touch, bool _closeWhileDown)
    {
        Item::Add("", eItemType::chip, 1'000'000);
        Popup::Make<PopupPlayerPromotionOpt>().Show();
        Do("run 0.5");
        Do(_touch);
        if (!_closeWhileDown)
            Do("release");
        while (Popup::IsShowing())
            Popup::GetShowing().back()->Hide(false);
        Do("run 0.1");
        if (_closeWhileDown)
            Do("release");
        Do("run 0.5");
    }
};

/// A change of every kind that each source of the totals knows, with the passives in force.
std::vector<StatTotalsTest::Change> StatTotalsTest::ListChanges()
{
    using enum eEquipType;
    MountPassives();
    // The first costume and frame that give a stat merely by being owned.
    int costume = 0;
    for (const auto& [id, book] : Costume::GetBooks())
        if (costume == 0 && book.intOwnStatVal > 0)
            costume = id;
    int frame = 0;
    for (const PhotoFrame::Book& book : PhotoFrame::GetBooks())
        if (frame == 0 && book.intOwnStatVal > 0)
            frame = book.id;
    // A relic whose stat is added to the totals rather than applied after them.
    int relic = 0;
    for (const Relic::Book& book : Relic::GetBooks())
        if (relic == 0 && !Relic::IsMultiplier(book.statType))
            relic = book.id;
    // A scythe that the player does not have yet.
    Equip::SetOpenEquipType(scythe);
    int gear = 0;
    for (const auto& [id, book] : Equip::GetBooks())
        if (gear == 0 && Equip::GetEquipType(id) == scythe && !Equip::IsOpen(id))
            gear = id;
    std::vector<Change> changes = {
        {"an ability's level", [] { PlayerAbility::AddLv(1, 10); }},
        {"a growth's level", [] { PlayerGrowth::AddLv(1, 5); }},
        {"a potential, which grows with the hero's level",
         [] {
             User::SetLv(ContentsMap::GetBook(eContentsType::dragon_nest).open_lv + 100);
             PlayerGrowth::AddLv(1, 10);
             PlayerPotentiality::SetLv(1, 1, 4);
         }},
        {"a class won", [] { PlayerClass::AddCount(1, 1); }},
        {"a class's level", [] { PlayerClass::AddLv(1, 5); }},
        {"a class worn", [] { PlayerClass::SetMountID(1); }},
        // A rank beyond the first, whose option the rerolls then reach: a record of fewer ranks leaves it out.
        {"a promotion", [] { PlayerPromotion::SetClear(2); }, false},
        {"a tapped reroll of the promotion's options",
         [this] { Reroll("press PopupPlayerPromotionOpt/Reroll", false); }},
        {"a held reroll that the popup's closing cuts short",
         [this] { Reroll("press PopupPlayerPromotionOpt/Reroll\nrun 1", true); }},
        {"a piece of gear won", [gear] { Equip::AddCount(gear, 1); }},
        {"a piece of gear's level", [gear] { Equip::SetLv(gear, 4); }},
        {"a piece of gear worn", [gear] { Equip::SetMountID(scythe, gear); }},
        {"a set's reward", [] { EquipSet::SetRewarded(1); }},
        {"a weapon's mastery", [] { WeaponMastery::AddLv(scythe); }},
        {"a passive's level", [] { Skill::SetLv(2001, 10); }},
        {"the skills' mastery",
         [] {
             for (const int skill : Skill::GetActiveSkills(scythe))
                 Skill::SetLv(skill, 30);
         }},
        {"a relic", [relic] { Relic::SetLv(relic, 3); }},
        {"a rune", [] { Rune::SetLv(1, 2); }},
        {"a costume won", [costume] { Costume::SetOpen(costume, true); }},
        {"a costume worn", [costume] { Costume::SetUsedID(Costume::GetBook(costume).type, costume); }},
        {"a frame", [frame] { PhotoFrame::SetOpen(frame, true); }},
        {"a familiar", [] { CrewList::SetOpen(101); }},
        {"a familiar's passive skill", [] { Crew::AddPassiveLv(1, 1); }},
        {"a familiar's level from its special moves",
         [] {
             for (const int lv = Crew::GetLv(1); Crew::GetLv(1) == lv;)
                 Crew::AddSpecialLv(1);
         }},
        {"a scroll's buff", [] { ScrollBuff::Apply(1, true); }, false},
    };
    for (const Treasure::Book& book : Treasure::GetBooks())
        changes.push_back({std::string(ToName(book.optType)), [&book] { Treasure::SetOpen(book.id); },
                           Treasure::GetPassiveBoost(eStatType::inc_atk) == book.optType ||
                               Treasure::GetPassiveBoost(eStatType::critical) == book.optType ||
                               Treasure::GetPassiveBoost(eStatType::inc_atk_spd) == book.optType});
    return changes;
}

TEST_F(StatTotalsTest, EveryChangeOfEverySourceIsInTheTotalsAtOnce)
{
    std::vector<Change> changes = ListChanges();
    // The passives' share goes with the battle, and every record of the account with the sign-out.
    changes.push_back({"leaving the battle for the title", [this] {
                           Network().Logout();
                           Do("until Title/Guest 9");
                       }});
    Walk(changes);
}

TEST_F(StatTotalsTest, EverySystemsRecordReadAloneIsInTheTotalsAtOnce)
{
    const std::vector<Change> changes = ListChanges();
    const std::map<const SaveBook*, std::string> beginner = ReadRecords();
    for (const Change& change : changes)
        change.make();
    const std::map<const SaveBook*, std::string> advanced = ReadRecords();

    // A download, a repair or the driver puts one system's record in place amid the others. What any share reads of it,
    // its own or another system's, must follow at once: the beginner's record amid an advanced player's, and back.
    for (const SaveBook* book : SaveBook::All()) {
        for (const auto& [records, whose] : {std::pair{&beginner, "the beginner's"}, {&advanced, "the advanced"}}) {
            SCOPED_TRACE(Format("{0} record of {1}", whose, book->tableName));
            ReadTotals();
            ASSERT_TRUE(book->StringToSaveData(records->at(book), false));
            ReadTotals();
            EXPECT_THAT(FindOutdated(), testing::IsEmpty());
        }
    }
}

} // namespace
} // namespace Kel
