/*
 * Checks that the cheat popup shows only with the developer flag set, and that typed values which
 * do not fit are limited or refused.
 */
#include "game/GameTest.h"
#include "game/battle/tables/Stage.h"
#include "game/core/Settings.h"
#include "game/data/User.h"
#include "game/equipment/gear/Equip.h"
#include "game/online/cheat/PopupCheat.h"

namespace Kel {

using CheatTest = GameTest;

TEST_F(CheatTest, ItOpensForDevelopersAloneAndClampsWhatIsTyped)
{
    PopupCheat::CheckShow();
    EXPECT_FALSE(Popup::IsShowing());
    Settings::Get().isDeveloper = true;
    PopupCheat::CheckShow();
    // The flag is needed only while CheckShow runs, and is put back at once because Settings are
    // shared.
    Settings::Get().isDeveloper = false;

    Node& popup = Popup::GetShowing().at(0)->GetNode();
    const auto apply = [&](std::string_view _row, std::string_view _text) {
        popup.Get(_row).Get("Input").As<InputField>().SetText(_text);
        Tap(popup.Get("Apply"));
    };
    apply("Player1", "2.5");
    apply("Player2", "99999999999999999999999");
    EXPECT_EQ(User::GetLv(), 0);
    // The typed number is far beyond INT64_MAX; the stage stops at the size of its table, the item
    // count below at INT64_MAX itself.
    EXPECT_EQ(User::Instance().best_stage, Stage::MAX_BOOK_CNT());

    Tap(popup.Get("Tab3"));
    apply("Amount", "99999999999999999999999");
    EXPECT_EQ(Equip::GetCount(Equip::GetId(eEquipType::scythe, 1, 1)), INT64_MAX);
}

} // namespace Kel
