/*
 * Fills one row of the rank ladder and starts the battle for that rank from its button. Set reads
 * the rank's name, color, factors and suggested level, then shows the status node that GetStatus
 * picks. The status is worked out only there, so a row shows a newly cleared rank once it is set
 * again.
 */
#include "game/character/promotion/ScrollItemCharacterPromotion.h"

#include "game/character/CharacterBattles.h"
#include "game/character/promotion/PlayerPromotion.h"
#include "game/core/Localize.h"
#include "game/data/Stat.h"
#include "game/ui/widgets/ShowOnly.h"

namespace Kel {

KEL_COMPONENT(ScrollItemCharacterPromotion)

namespace {

constexpr int TEXT_SUGGESTED_LV = 1007;

} // namespace

void ScrollItemCharacterPromotion::OnLoad(const Element&)
{
    OnClick("Challenge", &ScrollItemCharacterPromotion::ClickChallenge);
}

void ScrollItemCharacterPromotion::Set(int _id)
{
    ID = _id;
    m_RankIcon->Set(ID);
    Color color;
    m_TextName->Set(PlayerPromotion::GetName(ID, color));
    m_TextName->SetTextColor(color);

    const PlayerPromotion::Book& book = PlayerPromotion::GetBook(ID);
    // Recovery has no factor of its own and repeats that of hit points: with 3 for attack and 2
    // for hit points, the line shows x3, x2 and x2.
    m_UIHScrollableTextDesc->SetText(Format("{0} x{1}   {2} x{3}   {4} x{5}", Stat::GetName(eStatType::atk),
                                            book.multiply_atk, Stat::GetName(eStatType::hp), book.multiply_hp,
                                            Stat::GetName(eStatType::inc_hp_recovery), book.multiply_hp));
    m_UIHScrollableTextDesc->Refresh();
    m_TextRecommendLv->Set(Format("{0}\n{1}", Localize::Get(TEXT_SUGGESTED_LV), book.recommend_lv));
    ShowOnly(m_GameObjectStatus, ToInt(GetStatus()));
}

ScrollItemCharacterPromotion::eStatus ScrollItemCharacterPromotion::GetStatus() const
{
    if (PlayerPromotion::IsClear(ID))
        return eStatus::cleared;
    // A rank opens when the one before it is cleared: with 1 and 2 cleared, 3 is open and 4 is
    // locked. Rank 1 starts out cleared, so it does not depend on a rank 0.
    return PlayerPromotion::IsClear(ID - 1) ? eStatus::open : eStatus::locked;
}

void ScrollItemCharacterPromotion::ClickChallenge()
{
    StartBattleFromMenu(eBattleType::promotion, ID);
}

} // namespace Kel
