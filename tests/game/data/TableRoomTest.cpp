/*
 * Holds the row limits of the data tables against the layouts that show those rows and against the
 * packer's checks of the tables. The tests first let a check pass on the shipped rows, then put a
 * longer or altered table in their place and look for a fragment of the message that the check
 * throws. The last test reads a small table directly and pins what is left of it after a repeated
 * key or an unreadable cell.
 */
#include "game/GameTest.h"

#include "engine/records/Format.h"
#include "engine/scene/Layout.h"
#include "game/character/classes/PlayerClass.h"
#include "game/data/Stat.h"
#include "game/data/Table.h"
#include "game/dungeons/ambush/DungeonHeroAttack.h"
#include "game/summon/store/Shop.h"

namespace Kel {

namespace {

/// The lists whose rows stand in a layout, and the tables that fill them.
class TableRoomTest : public GameTest {
protected:
    /// The shipped rows with more after them, each a copy of the last one that starts with other cells.
    template <class T>
    void UseShippedWith(const std::vector<std::string>& _starts)
    {
        std::string text(DataMgr::LoadFile(T::FILE_NAME));
        // The lines, and the cells split from them, are views into text, so text has to stay alive
        // and unchanged until rows is built.
        std::vector<std::string_view> lines = CSVReader::SplitLines(text);
        // Blank lines go first, so that lines.back() is a real row to copy cells from.
        std::erase(lines, "");
        const std::vector<std::string_view> last = CSVReader::SplitCells(lines.back());
        std::string rows;
        for (size_t line = 1; line < lines.size(); ++line)
            rows += Format("{0}\n", lines[line]);
        for (const std::string& start : _starts) {
            rows += start;
            // Only the cells that the start lacks come from the last row: with a last row of 7,a,b
            // the start 9001 becomes 9001,a,b.
            for (size_t cell = CSVReader::SplitCells(start).size(); cell < last.size(); ++cell)
                rows += Format(",{0}", last[cell]);
            rows += '\n';
        }
        UseTable<T>(rows);
    }

    /// What the packer's check of the table says, or nothing.
    std::string Refusal(std::string_view _fileName)
    {
        const auto& tables = TableInfo::All();
        const auto table = std::ranges::find(tables, _fileName, &TableInfo::fileName);
        EXPECT_NE(table, tables.end());
        try {
            table->check();
        } catch (const std::exception& error) {
            // Clears what the refusal logged, so that a later TakeErrors counts only its own
            // errors.
            TakeErrors();
            return error.what();
        }
        return {};
    }

    static int CountInLayout(std::string_view _layout, std::string_view _path)
    {
        Node& node = Layout::Instantiate(_layout);
        const int count = static_cast<int>(node.FindAll(_path).size());
        // Destroyed at once, so that no layout stays in the scene when the next one is counted.
        node.DestroyNow();
        return count;
    }
};

TEST_F(TableRoomTest, EachListHasTheRowsThatItsTableMayFill)
{
    EXPECT_EQ(CountInLayout("Popup/PopupPlayerClassGachaTable", "Odds"), PlayerClass::MAX_LISTED_CNT);
    EXPECT_EQ(CountInLayout("Panel/ShopPanel", "Pay"), Shop::MAX_EXCHANGE_CNT);
    EXPECT_EQ(CountInLayout("Panel/AdventurePanel", "Area"), DungeonHeroAttack::MAX_AREA_CNT);
}

TEST_F(TableRoomTest, TheShippedTablesFitAndOneRowMoreIsRefused)
{
    EXPECT_EQ(Refusal(PlayerClass::FILE_NAME), "");
    std::vector<std::string> classes;
    // Runs to one past the limit: with 30 shipped classes and room for 32, the ids 31, 32 and 33
    // are added.
    for (int id = PlayerClass::MAX_BOOK_CNT() + 1; id <= PlayerClass::MAX_LISTED_CNT + 1; ++id)
        classes.push_back(std::to_string(id));
    UseShippedWith<PlayerClass>(classes);
    EXPECT_THAT(Refusal(PlayerClass::FILE_NAME), testing::HasSubstr("as the odds of the summon list"));

    EXPECT_EQ(Refusal(Shop::FILE_NAME), "");
    UseShippedWith<Shop>(
        {"9001,0,교환 4,2704003,ruby_2,,exchange,1,4,0,0,none,daily,5,,0,0,ruby,10,dungeon_ticket,10"});
    EXPECT_THAT(Refusal(Shop::FILE_NAME), testing::HasSubstr("as the exchange tab has entries"));

    EXPECT_EQ(Refusal(DungeonHeroAttack::FILE_NAME), "");
    std::vector<std::string> stages;
    for (int order = 1; order <= DungeonHeroAttack::AREA_OFFSET_COUNT; ++order)
        stages.push_back(Format("{0},11,{1}", 100 + order, order));
    UseShippedWith<DungeonHeroAttack>(stages);
    EXPECT_THAT(Refusal(DungeonHeroAttack::FILE_NAME), testing::HasSubstr("as the adventure tab lists"));
}

TEST_F(TableRoomTest, AStoreProductThatGrantsNothingTheWalletHoldsIsRefused)
{
    UseShippedWith<Shop>(
        {"2901,0,다이아 0,2702001,dia_1,,goods,1,30,0,100,none,none,0,,0,0,remove_ads,1,INAPP,0,dia01"});
    EXPECT_THAT(Refusal(Shop::FILE_NAME), testing::HasSubstr("a reward that the wallet holds"));
}

TEST_F(TableRoomTest, AKeyThatStandsTwiceKeepsTheRowsBeforeItAndARowThatCannotBeReadKeepsNone)
{
    // The second atk stops the reading, so atk and hp are kept and mp after it is lost, which
    // leaves a count of 2. The first atk row wins, hence name_id 1.
    UseTable<Stat>("type,name_id,desc_id\natk,1,2\nhp,3,4\natk,5,6\nmp,7,8\n");
    EXPECT_ANY_THROW(Stat::GetBooks());
    EXPECT_EQ(TakeErrors(), 1);
    EXPECT_EQ(Stat::MAX_BOOK_CNT(), 2);
    EXPECT_EQ(Stat::GetBook(eStatType::atk).name_id, 1);
    // The rows that were kept answer later calls, and the fault is not logged a second time.
    EXPECT_EQ(TakeErrors(), 0) << "read again";

    UseTable<Stat>("type,name_id,desc_id\natk,1,2\nhp,x,4\n");
    // Here nothing is kept, so the second access reads the table again, throws again and logs a
    // second error.
    for (int access = 0; access < 2; ++access)
        EXPECT_ANY_THROW(Stat::GetBooks()) << access;
    EXPECT_EQ(TakeErrors(), 2);
}

} // namespace

} // namespace Kel
