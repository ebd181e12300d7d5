/*
 * Words a stone's tier and bonus for the popups that show them, taking the percentage from
 * DungeonStoneOrigin.
 */
#include "game/dungeons/stone/StoneOriginTexts.h"

#include "game/core/Localize.h"
#include "game/dungeons/stone/DungeonStoneOrigin.h"

namespace Kel {

namespace {

constexpr int TEXT_TIER = 1013;
// The stone type is added, so type 1 reads 1200111.
constexpr int TEXT_STAT_BASE = 1200110;

} // namespace

std::string DescribeStoneTier(int _lv)
{
    return Localize::Get(TEXT_TIER, _lv);
}

std::string DescribeStoneBonus(int _type, int _lv)
{
    return Format("{0} {1}%", Localize::Get(TEXT_STAT_BASE + _type), DungeonStoneOrigin::GetBuff(_type, _lv));
}

} // namespace Kel
