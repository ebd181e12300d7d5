/*
 * Carries a class summon from payment to result. Buy checks the price and reports the diamonds,
 * then Draw picks the classes, grants them and advances the summon points and the mission.
 * GetBonusCount feeds both the draw and the text of the offer, so the two agree.
 */
#include "game/character/classes/ClassSummon.h"

#include "game/character/classes/PlayerClass.h"
#include "game/core/Localize.h"
#include "game/data/Item.h"
#include "game/missions/Mission.h"
#include "game/online/telemetry/GameReportMgr.h"
#include "game/summon/Summon.h"

namespace Kel {

namespace {

constexpr eSummonGroup GROUP = eSummonGroup::player_class;
constexpr int TEXT_BONUS = 1017;

int GetBonusCount()
{
    int origin = 0;
    int bonus = 0;
    Summon::GetSummon11PlayerClassGainCount(origin, bonus);
    return bonus;
}

} // namespace

std::vector<int> ClassSummon::Buy(int _cnt)
{
    const ItemData price(eItemType::dia, Summon::GetPriceDia(GROUP, _cnt));
    if (!Item::Check(Format("악명 {0}회 소환", _cnt), price.type, price.amount, true, true))
        return {};
    GameReportMgr::VMoneyChangeInfos(price, eFlowType::out, eMoneyChangeType::gacha, Format("Summon_Infamy_{0}", _cnt));
    // The price was that of _cnt, and the bonus comes on top: a summon of 11 with a bonus of 2
    // draws 13 cards. Any count above 1 is drawn as a full multiple summon.
    return Draw(_cnt > 1 ? Summon::MULTI_CNT + GetBonusCount() : 1);
}

std::string ClassSummon::GetBonusText()
{
    const int bonus = GetBonusCount();
    return bonus > 0 ? Localize::Get(TEXT_BONUS, bonus) : "";
}

std::vector<int> ClassSummon::Draw(int _cardCnt)
{
    std::vector<int> ids;
    std::vector<ItemData> items;
    for (int i = 0; i < _cardCnt; ++i) {
        const int id = ids.emplace_back(PlayerClass::GetRandom());
        PlayerClass::AddCount(id, 1);
        items.emplace_back(eItemType::player_class, id, 1);
    }
    // Saved once after the loop rather than per card, because AddCount leaves saving to its
    // caller.
    PlayerClass::Save(true);

    const std::string content = Format("InfamyGacha_{0}", _cardCnt);
    GameReportMgr::ItemChangeInfos(items, eFlowType::in, eItemChangeType::gacha, content, content, eItemType::dia,
                                   Summon::GetPriceDia(GROUP, 1));
    // Bonus cards count as well, so 13 cards give 13 points and 13 steps of the mission.
    Summon::AddPoint(GROUP, _cardCnt);
    Summon::Save(true);
    Mission::AddProgress(eMissionType::player_class_summon, _cardCnt);
    Mission::Save(true);
    return ids;
}

} // namespace Kel
