/*
 * Shows the current rank above a list with one row for each rank, and keeps both current while the
 * panel is enabled. OnCreate builds the rows and scrolls to the player's rank. OnEnable subscribes
 * to rank, level, language and battle changes, and OnDisable drops the same four subscriptions.
 */
#include "game/character/promotion/CharacterPromotionPanel.h"

#include "game/battle/Game.h"
#include "game/character/CharacterBattles.h"
#include "game/character/promotion/PlayerPromotion.h"
#include "game/character/promotion/ScrollItemCharacterPromotion.h"
#include "game/core/Localize.h"
#include "game/data/User.h"

namespace Kel {

KEL_COMPONENT(CharacterPromotionPanel)

using Row = ScrollItemCharacterPromotion;

void CharacterPromotionPanel::OnCreate()
{
    // Rows count from 0 and ranks from 1, so row 0 shows rank 1.
    m_UIVScrollFixed->Set<Row>(PlayerPromotion::MAX_BOOK_CNT(), [](Row& _row) { _row.Set(_row.IDX + 1); });
    ResetContentsPos();
}

void CharacterPromotionPanel::OnEnable()
{
    PlayerPromotion::OpenListener().Add({this, &CharacterPromotionPanel::Refresh});
    User::LvChanged().Add({this, &CharacterPromotionPanel::PlayerLvup});
    Localize::Changed().Add({this, &CharacterPromotionPanel::Refresh});
    Game::BattleChanged().Add({this, &CharacterPromotionPanel::RefreshBattleLock});
    // Changes made while the panel was disabled did not reach it, so everything is read once here.
    Refresh();
    RefreshBattleLock();
}

void CharacterPromotionPanel::OnDisable()
{
    // Each event added in OnEnable needs its line here, or it would go on calling a disabled
    // panel.
    PlayerPromotion::OpenListener().RemoveAll(this);
    User::LvChanged().RemoveAll(this);
    Localize::Changed().RemoveAll(this);
    Game::BattleChanged().RemoveAll(this);
}

void CharacterPromotionPanel::Refresh()
{
    const int rank = PlayerPromotion::GetCurrOpenID();
    Color color;
    m_TextName->Set(PlayerPromotion::GetName(rank, color));
    m_TextName->SetTextColor(color);
    m_RankIcon->Set(rank);
    m_UIVScrollFixed->RefreshItems();
}

void CharacterPromotionPanel::PlayerLvup(int)
{
    m_UIVScrollFixed->RefreshItems();
}

void CharacterPromotionPanel::RefreshBattleLock()
{
    // Relies on the order of the enum: only battle types that come after stage show the lock.
    m_GameObjectBattleLock->SetActive(GetRunningBattle() > eBattleType::stage);
}

Node* CharacterPromotionPanel::GetRectTransformButtonChallenge() const
{
    const int rank = PlayerPromotion::GetCurrOpenID();
    if (rank >= PlayerPromotion::MAX_BOOK_CNT())
        return nullptr;
    // The index of the next rank's row equals the current rank: at rank 3, index 3 holds rank 4.
    // At the last rank no such row exists, hence the null above.
    return m_UIVScrollFixed->GetItems<Row>().at(rank)->RectTransformButtonChallenge;
}

void CharacterPromotionPanel::ResetContentsPos()
{
    const int rank = PlayerPromotion::GetCurrOpenID();
    if (rank >= PlayerPromotion::MAX_BOOK_CNT())
        return;
    m_UIVScrollFixed->StopMovement();
    // Rank 1 gives position 0, and rank 4 gives three item offsets.
    m_UIVScrollFixed->SetContentPos(m_UIVScrollFixed->GetItemOffsetY() * (rank - 1));
}

} // namespace Kel
