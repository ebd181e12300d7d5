#include "tools/tables/References.h"

#include "game/core/Localize.h"
#include "game/data/DataMgr.h"

#include <gmock/gmock.h>

namespace Kel::Pack {

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class References : public testing::Test {
protected:
    References()
    {
        // 900 is the only text in the replaced file, so any other key, such as 901, is a broken
        // reference.
        DataMgr::ReplaceFile(std::string(Localize::FILE_NAME),
                             "texts\nkey,en,ko,zhCN,zhTW,ja,es,pt,in,th\n900,a,a,a,a,a,a,a,a,a\n");
        Localize::ClearBook();
    }
    ~References() override { Localize::ClearBook(); }

    /// The faults of these tables beside a few small ones that they may name.
    static std::vector<std::string> Check(TableTexts _tables)
    {
        // The targets that exist are the products costume106 and removeads, the classes 1 and 2,
        // and the gear 111. Their own name_id is 900, so they add no errors to those of the table
        // under test.
        _tables.emplace("iap.csv", "products\nid,price\ncostume106,9.99\nremoveads,7.99\n");
        _tables.emplace("PlayerClass.csv", "classes\nid,name_id\n1,900\n2,900\n");
        _tables.emplace("Equip.csv", "gear\nid,name_id\n111,900\n");
        return FindBrokenReferences(_tables);
    }
};

TEST_F(References, NameTheTableLineRowAndColumnOfAProductThatIsNotThere)
{
    EXPECT_THAT(Check({{"Costume.csv", "costumes\nid,price_type,iap_table_id\n101,,\n106,INAPP,costume106\n"
                                       "206,INAPP,costume02\n"}}),
                ElementsAre("Costume.csv: line 5 (row 206), column iap_table_id: expected a row of iap.csv by its id, "
                            "not \"costume02\""));
}

TEST_F(References, CheckEveryKindOfTargetAndEveryEntryOfAList)
{
    const std::vector<std::string> errors = Check({
        {"Reward.csv", "rewards\nid,name_id,reward_item_type,lvup_need_item_type_2\n"
                       "1,900,dia,\"ruby,gold\"\n2,901,diamond,\"ruby,gems\"\n3,0,,\n"},
    });
    // Errors of one row come in the order of its columns. Of the list only gems is refused, as
    // ruby passes. Row 3 brings no error: 0 and empty cells name nothing.
    EXPECT_THAT(errors, ElementsAre(HasSubstr("line 4 (row 2), column name_id: expected a text, not \"901\""),
                                    HasSubstr("line 4 (row 2), column reward_item_type: expected an item type"),
                                    HasSubstr("line 4 (row 2), column lvup_need_item_type_2: expected an item type, "
                                              "not \"gems\"")));
}

TEST_F(References, ARowCanSayWhichTableItsIdNames)
{
    // Group 7 rewards classes and every other group a piece of gear.
    const std::vector<std::string> errors = Check({
        {"Summon.csv", "levels\ngroup,lv,reward_id\n1,1,111\n1,2,2\n7,1,2\n7,2,111\n"},
    });
    EXPECT_THAT(errors, ElementsAre(HasSubstr("line 6 (row 7), column reward_id: expected a row of PlayerClass.csv"),
                                    HasSubstr("line 4 (row 1), column reward_id: expected a row of Equip.csv")));
}

TEST_F(References, EveryMonsterAndFamiliarNamesARigOfTheFigures)
{
    const std::vector<std::string> errors = Check({
        {"Stage.csv",
         "stages\nid,monster_type1,monster_type3,boss_type\n1,mob_01,mob_99,boss_01\n2,mob_02,mob_03,boss\n"},
        {"BattleCrew.csv", "trials\nid,monster_type\n1,\"mob_08,mob_09\"\n2,\"mob_08,mob_\"\n"},
        {"DungeonStoneOrigin.csv", "stones\nid,monster_type_1,monster_type_2\n1,stone_1,stone_4\n"},
        {"CrewList.csv", "familiars\nid,prefab_name\n101,crew_scythe_1\n102,crew_scythe_8\n"},
        {"HeroSlave.csv", "heroes\nid,res_name\n1,hero_01\n2,hero_31\n"},
    });
    // The refused boss and mob_ show that the beginning of a rig's name is not enough.
    EXPECT_THAT(errors, testing::UnorderedElementsAre(
                            HasSubstr("Stage.csv: line 3 (row 1), column monster_type3: expected a rig of the figures, "
                                      "not \"mob_99\""),
                            HasSubstr("Stage.csv: line 4 (row 2), column boss_type: expected a rig of the figures, "
                                      "not \"boss\""),
                            HasSubstr("BattleCrew.csv: line 4 (row 2), column monster_type: expected a rig of the "
                                      "figures, not \"mob_\""),
                            HasSubstr("DungeonStoneOrigin.csv: line 3 (row 1), column monster_type_2"),
                            HasSubstr("CrewList.csv: line 4 (row 102), column prefab_name"),
                            HasSubstr("HeroSlave.csv: line 4 (row 2), column res_name")));
}

TEST_F(References, AnIdColumnThatNoRuleExplainsIsRefused)
{
    // The columns area_id and order_id pass in the same table, so the only error is for wick_id_1.
    // It concerns the whole column and therefore gives no line or row.
    EXPECT_THAT(Check({{"Lantern.csv", "lanterns\nid,area_id,order_id,wick_id_1\n1,1,1,4\n"}}),
                ElementsAre(HasSubstr("Lantern.csv: column wick_id_1: the packer does not know what this id names")));
    EXPECT_THAT(Check({{"Stage.csv", "stages\nid,area_id\n1,1\n"}}), IsEmpty());
}

} // namespace

} // namespace Kel::Pack
