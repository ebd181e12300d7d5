#pragma once

#include "game/summon/Summon.h"
#include "game/summon/draw/EquipGachaBoost.h"

namespace Kel {

/// One paid equipment summon. Resolve grants the draw and rolls all that follows; the screen then applies the hellfire
/// and the bonus as its reveal reaches them, so closing it early forfeits those two.
class PaidSummon {
public:
    /// A card that a boost raises, through these pieces; the last one is kept.
    struct Upgrade {
        int card = 0;
        std::vector<int> steps;
    };

    /// Takes the price, or answers false.
    static bool Pay(std::string_view _changeType, eSummonGroup _group, int _cnt, bool _toast);
    /// Holds the pot between its floor and its cap, and says whether it overflowed. The caller saves.
    static bool AddJackpotDia(int _add);

    /// Without _hasJackpot there is neither pot nor hellfire roll.
    static PaidSummon Resolve(eSummonGroup _group, std::vector<eEquipType> _types, int _cnt, bool _hasJackpot);

    /// What the cards show.
    const std::vector<int>& GetCards() const { return m_cards; }
    int GetCount() const { return static_cast<int>(m_cards.size()); }
    EquipGachaBoost::Hellfire GetHellfire() const { return m_hellfire; }
    eEquipGachaBoostType GetBonus() const { return m_bonus; }

    /// Grants the repeats and answers the cards of each. Boosts and multiples then act on the last of them.
    std::vector<std::vector<int>> ApplyHellfire(int _repeats);

    // Exactly one of these ends a summon, and reports it.

    void ApplyNoBonus() const;
    std::vector<Upgrade> ApplyBoost();
    /// Answers the multiplier.
    int ApplyMultiple() const;
    void ApplyGold(const BigInteger& _gold) const;
    /// Pays the pot out and starts it again.
    void ApplyJackpot() const;

private:
    void AddPoints() const;
    void RollHellfire();
    std::vector<int> RollSteps(int _id) const;
    void ReportGacha(std::string_view _strHow, int _multiply) const;

    eSummonGroup m_eSummonGroup = eSummonGroup::none;
    std::vector<eEquipType> m_equipTypes;
    /// The row of the bonus odds, from before the summon raised any level.
    int m_summonLv = 1;
    /// What the report lists: the summon's own draw, as a boost changed it.
    std::vector<int> m_drawn;
    std::vector<int> m_cards;
    EquipGachaBoost::Hellfire m_hellfire;
    eEquipGachaBoostType m_bonus = eEquipGachaBoostType::none;
};

} // namespace Kel
