/*
 * Sums up the steps of one held press: Spend and Keep run for each step, Finish once at the
 * release.
 */
#include "game/character/HeldPurchase.h"

#include "game/data/Item.h"
#include "game/missions/Mission.h"
#include "game/online/NetworkMgr.h"
#include "game/online/telemetry/GameReportMgr.h"

namespace Kel {

bool HeldPurchase::Spend(const BigInteger& _price)
{
    if (!Item::Check("", m_itemType, _price, true, false))
        return false;
    // Reached only when the price was met, so a refused step leaves the sum untouched.
    m_total += _price;
    ++m_stepCnt;
    return true;
}

void HeldPurchase::Keep(const SaveBook& _goods) const
{
    Item::Save(false);
    _goods.Save(false);
}

void HeldPurchase::Finish(std::string_view _changeType, std::string_view _changeName)
{
    Item::Save(true);
    Mission::Save(true);

    // The balance is already reduced: with 700 held and 300 spent, the log gets 1000 before and
    // 700 after.
    const BigInteger held = Item::Get(m_itemType);
    NetworkMgr::InsertLogGoods(_changeType, m_itemType, held + m_total, held);
    GameReportMgr::VMoneyChangeInfos({m_itemType, m_total}, eFlowType::out, eMoneyChangeType::upgrade, _changeName);
    *this = HeldPurchase(m_itemType);
}

} // namespace Kel
