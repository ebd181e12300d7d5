#pragma once

#include "game/core/OBJ.h"

namespace Kel {

/// Lays copies of its one child out in centred rows of five, "pitch" apart.
class CardTable : public OBJ {
public:
    static constexpr int COLUMNS = 5;

    /// That many cards in their places, all hidden.
    template <class Card>
    std::vector<Ref<Card>> Deal(int _cnt)
    {
        Arrange(_cnt);
        std::vector<Ref<Card>> cards;
        for (int i = 0; i < _cnt; ++i)
            cards.emplace_back(&m_cards[i]->As<Card>());
        return cards;
    }

private:
    void OnLoad(const Element& _element) override;
    void Arrange(int _cnt);

    std::vector<Ref<Node>> m_cards;
    Vec2 m_pitch;
};

} // namespace Kel
