/*
 * Checks that the tables and the art agree: each row has its picture, and a lookup outside the art
 * throws instead of returning something empty. Tables numbered from 1 are checked by file name up
 * to their count. Equipment, skills and costume figures are checked by the ids their books really
 * hold, the first two through SpriteTable, so that its mapping from id to picture is tested as
 * well.
 */
#include "engine/draw/Sprite.h"
#include "engine/records/Format.h"
#include "game/GameTest.h"
#include "game/character/appearance/Costume.h"
#include "game/character/appearance/PhotoFrame.h"
#include "game/character/promotion/PlayerPromotion.h"
#include "game/character/skills/Skill.h"
#include "game/equipment/buffs/ScrollBuff.h"
#include "game/equipment/crew/skills/CrewPassiveSkill.h"
#include "game/equipment/crew/skills/CrewSpecialMove.h"
#include "game/equipment/gear/Equip.h"
#include "game/equipment/relics/Relic.h"
#include "game/equipment/runes/Rune.h"
#include "game/equipment/treasures/Treasure.h"
#include "game/ui/SpriteTable.h"

#include <functional>

namespace Kel {

namespace {

using Pictures = GameTest;

// Expects a picture for each id from 1 to the count, named by the prefix and the number. With
// "runes/" and 3 it asks for runes/1, runes/2 and runes/3. A missing one is reported by name and
// the rest are still checked.
void ExpectNumbered(std::string_view _prefix, int _count)
{
    for (int id = 1; id <= _count; ++id)
        EXPECT_TRUE(Sprite::Exists(Format("{0}{1}", _prefix, id))) << _prefix << id;
}

// Several lookups fall back on the nearest picture, so a new row without one would silently share its neighbour's.
TEST_F(Pictures, EveryRowOfTheShippedTablesHasItsOwn)
{
    ExpectNumbered("relics/", Relic::MAX_BOOK_CNT());
    ExpectNumbered("treasures/", Treasure::MAX_BOOK_CNT());
    ExpectNumbered("runes/", Rune::MAX_BOOK_CNT());
    ExpectNumbered("buffs/", ScrollBuff::MAX_BOOK_CNT());
    ExpectNumbered("ranks/", PlayerPromotion::MAX_BOOK_CNT());
    ExpectNumbered("frames/", PhotoFrame::MAX_BOOK_CNT());
    ExpectNumbered("portraits/", Costume::MAX_BOOK_CNT());
    ExpectNumbered("crew-skills/active-", CrewSpecialMove::MAX_BOOK_CNT());
    ExpectNumbered("crew-skills/passive-", CrewPassiveSkill::MAX_BOOK_CNT());
    // Walks the books instead of counting, since equipment ids are not a run from 1: they carry
    // the type in their hundreds.
    for (const auto& [id, book] : Equip::GetBooks())
        EXPECT_TRUE(SpriteTable::GetEquip(id)) << id;
    for (const auto& [id, book] : Skill::GetBooks())
        EXPECT_TRUE(SpriteTable::GetSkill(id)) << id;
    // A costume needs two things, the portrait counted above and a figure, which is cut into
    // parts. A figure without parts counts as missing.
    for (const auto& [id, book] : Costume::GetBooks())
        EXPECT_FALSE(Sprite::GetParts(Format("figures/costume-{0}", id)).empty()) << id;
}

TEST_F(Pictures, AnItemOfNoTypeHasNoPictureToAskFor)
{
    EXPECT_TRUE(SpriteTable::GetItem(eItemType::gold));
    // Two different answers: equipment is a real type without a picture of its own and gives an
    // empty sprite, while "none" is no type at all and throws.
    EXPECT_FALSE(SpriteTable::GetItem(eItemType::equip));
    EXPECT_THROW(SpriteTable::GetItem(eItemType::none), std::out_of_range);
}

// An index that the art has no picture for is the caller's error, which abandons what it was doing rather than show an
// empty picture.
TEST_F(Pictures, AnIndexOutsideItsPicturesIsRefused)
{
    // The hundreds of an equipment id choose the type and the remainder the picture: 601 is the
    // first of "acc", 305 the fifth of "hammer". Hence 700 below, with remainder 0, and 199, with
    // remainder 99, are refused.
    EXPECT_EQ(SpriteTable::GetEquip(601).Name(), "equipment/acc-1");
    EXPECT_EQ(SpriteTable::GetEquip(305).Name(), "equipment/hammer-5");
    EXPECT_EQ(SpriteTable::GetCrewSkill(false, 3).Name(), "crew-skills/passive-3");

    // Each lookup is wrapped in a function so that it runs inside EXPECT_THROW. Called while the
    // list is being built, the first one would end the test.
    const std::vector<std::pair<std::string_view, std::function<Sprite()>>> refused{
        {"an equipment id of remainder 0", [] { return SpriteTable::GetEquip(700); }},
        {"an equipment id beyond its type's pictures", [] { return SpriteTable::GetEquip(199); }},
        {"a card of no grade", [] { return SpriteTable::GetCardBg(eRank::none); }},
        {"a frame of no grade", [] { return SpriteTable::GetCardFrame(eRank::none); }},
        {"a frame beyond the grades", [] { return SpriteTable::GetCardFrame(eRank::max); }},
        {"a familiar skill 0", [] { return SpriteTable::GetCrewSkill(false, 0); }},
        {"a familiar skill beyond the pictures", [] { return SpriteTable::GetCrewSkill(true, 6); }},
        {"a badge of no equipment type", [] { return SpriteTable::GetGachaEquipType(eEquipType::none); }},
        {"a white badge of no equipment type", [] { return SpriteTable::GetWhiteEquipType(eEquipType::none); }},
        {"a class badge of no grade", [] { return SpriteTable::GetNotoriety(eRank::none, 1); }},
        {"a class star of no grade", [] { return SpriteTable::GetNotorietyStar(eRank::none, 1); }},
        {"an unknown skill", [] { return SpriteTable::GetSkill(1100); }},
        {"an item type beyond the kinds", [] { return SpriteTable::GetItem(eItemType::max); }},
    };
    for (const auto& [what, get] : refused)
        EXPECT_THROW(get(), std::out_of_range) << what;
}

} // namespace

} // namespace Kel
