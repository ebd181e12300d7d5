/*
 * Carries a paid equipment summon from payment to its last grant. Resolve draws the cards, adds
 * points and rolls hellfire and bonus; the Apply methods then grant those, with the hellfire
 * before the bonus. Two flags record what is still owed, each cleared by the method that grants
 * it, so Settle can finish at whatever point the reveal stopped. The pot and the count of hellfire
 * misses live in the user's record and outlast the summon.
 */
#include "game/summon/draw/PaidSummon.h"

#include "engine/records/Format.h"
#include "game/data/Balance.h"
#include "game/data/Chance.h"
#include "game/data/GameData.h"
#include "game/data/Item.h"
#include "game/data/User.h"
#include "game/equipment/gear/Equip.h"
#include "game/missions/Mission.h"
#include "game/summon/SummonReport.h"
#include "game/summon/draw/EquipDraw.h"

namespace Kel {

namespace {

/// What a long run of misses is given.
constexpr EquipGachaBoost::Hellfire PITY_HELLFIRE = EquipGachaBoost::HELLFIRES[3];
constexpr int BONUS_GOLD_MINUTES = 60;

// Decides both whether a boost may be rolled and which cards it may raise.
bool CanBeBoosted(int _id)
{
    return Equip::GetBook(_id).rank <= ToInt(eRank::rare);
}

void GrantBonus(std::string_view _changeType, const ItemData& _item, std::string_view _reportName)
{
    Item::Add(_changeType, _item.type, _item.amount);
    Item::Save(true);
    SummonReport::Won(_item, _reportName);
}

} // namespace

bool PaidSummon::Pay(std::string_view _changeType, eSummonGroup _group, int _cnt, bool _toast)
{
    const int price = Summon::GetPriceDia(_group, _cnt);
    if (!Item::Check(_changeType, eItemType::dia, price, _toast, true))
        return false;
    // Reached only when the check has passed, so a refused summon leaves no payment in the report.
    SummonReport::Paid(price, Format("Summon_Equipment_{0}", _cnt));
    return true;
}

bool PaidSummon::AddJackpotDia(int _add)
{
    int& pot = User::Instance().total_jackpot_dia;
    const int cap = Balance::GetValue(eBalanceType::jackpot_max_dia);
    // The floor applies before the addition. With a floor of 1000 and a cap of 5000, an empty pot
    // plus 10 becomes 1010, while 4995 plus 10 stays at 5000 and answers true. Landing exactly on
    // the cap is no overflow.
    const int sum = std::max(pot, Balance::GetValue(eBalanceType::jackpot_min_dia)) + _add;
    pot = std::min(sum, cap);
    return sum > cap;
}

PaidSummon PaidSummon::Resolve(eSummonGroup _group, std::vector<eEquipType> _types, int _cnt, bool _hasJackpot)
{
    PaidSummon summon;
    summon.m_eSummonGroup = _group;
    summon.m_equipTypes = std::move(_types);
    // Must be read before AddPoints, which can raise the setting.
    summon.m_summonLv = Summon::GetSettingLv(_group) + 1;
    summon.m_drawn = summon.m_cards = EquipDraw::Draw(summon.m_equipTypes, _cnt);
    // Needs the cards in place, since the points follow from their number.
    summon.AddPoints();

    // Each card bought adds one diamond to the pot.
    const bool overflows = _hasJackpot && AddJackpotDia(_cnt);
    if (_hasJackpot && _cnt >= Summon::GRAND_CNT)
        summon.RollHellfire();

    const bool canBoost = std::any_of(summon.m_cards.begin(), summon.m_cards.end(), CanBeBoosted);
    // An overflowing pot pays out without a roll, even for a single card. Otherwise a single card
    // gets no bonus.
    if (overflows)
        summon.m_bonus = eEquipGachaBoostType::jackpot;
    else if (_cnt > 1)
        summon.m_bonus = EquipGachaBoost::GetRandomType(summon.m_summonLv, canBoost);

    // Saves the pot and the misses together. Without a pot, a jackpot that was rolled comes to
    // nothing.
    if (_hasJackpot)
        User::Save(true);
    else if (summon.m_bonus == eEquipGachaBoostType::jackpot)
        summon.m_bonus = eEquipGachaBoostType::none;
    summon.m_owesHellfire = summon.m_hellfire.repeats > 0;
    summon.m_owesBonus = true;
    return summon;
}

void PaidSummon::AddPoints() const
{
    // Whoever plays at the best odds goes on doing so; a lower choice is kept.
    const int oldLv = Summon::GetLv(m_eSummonGroup);
    // The old level was read before AddPoint could change it. Someone at level 4 with setting 4
    // moves to the new highest setting; with setting 2 they stay at 2.
    if (Summon::AddPoint(m_eSummonGroup, GetCount()) && Summon::GetSettingLv(m_eSummonGroup) == oldLv)
        Summon::SetSettingLv(m_eSummonGroup, Summon::GetMaxSettingLv(m_eSummonGroup));
    Summon::Save(true);
}

void PaidSummon::RollHellfire()
{
    int& misses = User::Instance().total_hellfire_miss;
    m_hellfire = EquipGachaBoost::GetRandomHellFire(m_summonLv);
    // One or two stars have no repeats and so count as a miss too.
    if (m_hellfire.repeats < 1)
        ++misses;
    // Tested after this miss is counted: with a trigger of 30, the 30th miss in a row already
    // becomes three stars with 5 repeats. The count then starts again from 0.
    if (misses >= Balance::GetValue(eBalanceType::hellfire_trigger_val))
        m_hellfire = PITY_HELLFIRE;
    if (m_hellfire.repeats >= 1)
        misses = 0;
}

std::vector<std::vector<int>> PaidSummon::ApplyHellfire(int _repeats)
{
    // Cleared first, so a later Settle doesn't grant the repeats again.
    m_owesHellfire = false;
    const int total = _repeats * GetCount();
    // Five repeats of 10 cards are one draw of 50. They get a report of their own here, so m_drawn
    // is left alone.
    const std::vector<int> ids = EquipDraw::Draw(m_equipTypes, total);
    SummonReport::Drawn(EquipDraw::Tally(ids), Format("헬파이어 {0}회", total),
                        Format("EquipGacha_Hellfire_{0}", total), Summon::GetPriceDia(m_eSummonGroup, 1));

    std::vector<std::vector<int>> repeats;
    // The total is a multiple of the card count, so the steps land exactly on the end. The loop
    // reads that count from m_cards, which is therefore replaced only afterwards.
    for (auto first = ids.begin(); first != ids.end(); first += GetCount())
        repeats.emplace_back(first, first + GetCount());
    if (!repeats.empty())
        m_cards = repeats.back();
    return repeats;
}

void PaidSummon::ApplyNoBonus()
{
    ReportGacha(Format("소환 {0}회", GetCount()), 1);
}

std::vector<int> PaidSummon::RollSteps(int _id) const
{
    std::vector<int> steps;
    const int target = EquipGachaBoost::GetRandomRank(m_summonLv);
    // A card of rank 2 with target 4 gets a piece of rank 3 and one of rank 4, each with its own
    // star roll. A target not above the card's rank gives no steps.
    for (int rank = Equip::GetBook(_id).rank + 1; rank <= target; ++rank)
        steps.push_back(Equip::GetRandom(Equip::GetEquipType(_id), rank, EquipGachaBoost::GetRandomStar(m_summonLv)));
    // A single id of 0 drops the whole raise, and the card stays as it is.
    if (std::find(steps.begin(), steps.end(), 0) != steps.end())
        steps.clear();
    return steps;
}

std::vector<PaidSummon::Upgrade> PaidSummon::ApplyBoost()
{
    // Positions rather than ids, because the same piece can lie on several cards.
    std::vector<int> candidates;
    for (int card = 0; card < GetCount(); ++card)
        if (CanBeBoosted(m_cards[card]))
            candidates.push_back(card);

    std::vector<Upgrade> upgrades;
    for (const int card : PickSome(candidates, EquipGachaBoost::GetRandomBoostCnt(m_summonLv))) {
        const int old = m_cards[card];
        const std::vector<int> steps = RollSteps(old);
        if (steps.empty())
            continue;
        // Only the last step is exchanged for the old piece in the collection; those between are
        // just shown.
        Equip::AddCount(old, -1);
        Equip::AddCount(steps.back(), 1);
        // After a hellfire the cards are those of the last repeat, so the old piece may be absent
        // from m_drawn. Then there is nothing to erase.
        if (const auto listed = std::find(m_drawn.begin(), m_drawn.end(), old); listed != m_drawn.end())
            m_drawn.erase(listed);
        m_drawn.push_back(steps.back());
        upgrades.push_back({card, steps});
    }

    Equip::Save(true);
    // Counts the use of the boost even when no card was raised.
    Mission::AddProgress(eMissionType::use_summon_boost_func, 1);
    ReportGacha("소환 레벨업부스트", 1);
    return upgrades;
}

int PaidSummon::ApplyMultiple()
{
    // Whatever is not multiple_2 or multiple_3 ends up as 5, so call this only for a multiple.
    const int multiply = m_bonus == eEquipGachaBoostType::multiple_2   ? 2
                         : m_bonus == eEquipGachaBoostType::multiple_3 ? 3
                                                                       : 5;
    for (const int id : m_cards)
        Equip::AddCount(id, multiply - 1);
    Equip::Save(true);
    ReportGacha(Format("소환 x{0}부스트", multiply), multiply);
    return multiply;
}

const BigInteger& PaidSummon::GetBonusGold()
{
    // Kept from the first call, so the amount shown and the amount granted are the same.
    if (!m_bonusGold)
        m_bonusGold = GameData::GetOfflineGold(BONUS_GOLD_MINUTES);
    return *m_bonusGold;
}

void PaidSummon::ApplyGold()
{
    ApplyNoBonus();
    GrantBonus("소환 골드부스트", {eItemType::gold, GetBonusGold()}, "Summon_Gold_Boost");
}

void PaidSummon::ApplyJackpot()
{
    ApplyNoBonus();
    // Empties the pot in the same step that reads the amount to grant.
    GrantBonus("소환 잭팟", {eItemType::dia, std::exchange(User::Instance().total_jackpot_dia, 0)}, "Summon_Jackpot");
    // Adding 0 lifts the emptied pot to its floor; saving it is left to the caller, hence the next
    // line.
    AddJackpotDia(0);
    User::Save(true);
}

void PaidSummon::Settle()
{
    // Comes before the bonus, because boosts and multiples act on the cards of the last repeat.
    if (m_owesHellfire)
        ApplyHellfire(m_hellfire.repeats);
    // Also makes a second call harmless once the bonus has been granted.
    if (!m_owesBonus)
        return;
    switch (m_bonus) {
    case eEquipGachaBoostType::boost:
        ApplyBoost();
        break;
    case eEquipGachaBoostType::multiple_2:
    case eEquipGachaBoostType::multiple_3:
    case eEquipGachaBoostType::multiple_5:
        ApplyMultiple();
        break;
    case eEquipGachaBoostType::gold:
        ApplyGold();
        break;
    case eEquipGachaBoostType::jackpot:
        ApplyJackpot();
        break;
    case eEquipGachaBoostType::hellfire:
        ApplyNoBonus();
        ApplyHellfire(BONUS_HELLFIRE_REPEATS);
        break;
    default:
        ApplyNoBonus();
    }
    // The draws and the boost add mission progress without saving it.
    Mission::Save(true);
}

void PaidSummon::ReportGacha(std::string_view _strHow, int _multiply)
{
    // Every way to end a summon reports it, so this is where nothing more is owed.
    m_owesBonus = false;
    SummonReport::Drawn(EquipDraw::Tally(m_drawn, _multiply), _strHow, Format("EquipGacha_{0}", GetCount()),
                        Summon::GetPriceDia(m_eSummonGroup, GetCount()));
}

} // namespace Kel
