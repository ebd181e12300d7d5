/*
 * Keeps a pool of cards that grows by cloning the first and does not shrink. Each deal hides the
 * whole pool, then places as many cards as asked for.
 */
#include "game/summon/CardTable.h"

#include "engine/core/Element.h"

namespace Kel {

KEL_COMPONENT(CardTable)

void CardTable::OnLoad(const Element& _element)
{
    m_pitch = _element.GetVec2("pitch");
    if (GetNode().GetChildren().size() != 1)
        _element.Fail("expected exactly one card inside");
    m_cards.emplace_back(GetNode().GetChildren().front());
}

void CardTable::Arrange(int _cnt)
{
    for (Node* card : m_cards) {
        card->SetActive(false);
        // Moving the cards in pool order makes their drawing order match their index again.
        card->SetAsLastSibling();
    }
    while (std::ssize(m_cards) < _cnt)
        m_cards.emplace_back(&m_cards.front()->Clone());

    const int rows = (_cnt + COLUMNS - 1) / COLUMNS;
    for (int i = 0; i < _cnt; ++i) {
        const int row = i / COLUMNS;
        const int inRow = std::min(_cnt - row * COLUMNS, COLUMNS);
        // Seven cards make two rows. The second holds two cards, at x -0.5 and 0.5 and y -0.5,
        // before scaling by the pitch.
        m_cards[i]->SetPosition(Vec2{i % COLUMNS - (inRow - 1) / 2.0f, (rows - 1) / 2.0f - row} * m_pitch);
    }
}

} // namespace Kel
