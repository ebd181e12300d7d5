#pragma once

#include "game/core/BigInteger.h"
#include "game/summon/Summon.h"
#include "game/summon/draw/EquipGachaBoost.h"

namespace Kel {

/// One paid equipment summon. Resolve grants the draw and rolls all that follows; the screen then applies the hellfire
/// and the bonus as its reveal reaches them, and Settle grants whatever a screen closed early did not reach.
class PaidSummon {
public:
    /// What a hellfire drawn as the bonus repeats.
    static constexpr int BONUS_HELLFIRE_REPEATS = 10;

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
    /// Sixty minutes of offline gold, fixed when it is first asked for.
    const BigInteger& GetBonusGold();

    // Exactly one of these ends a summon, and reports it.

    void ApplyNoBonus();
    std::vector<Upgrade> ApplyBoost();
    /// Answers the multiplier.
    int ApplyMultiple();
    void ApplyGold();
    /// Pays the pot out and starts it again.
    void ApplyJackpot();

    /// Grants the hellfire and the bonus that were rolled and not yet applied, as if the reveal had run to its end.
    void Settle();

private:
    void AddPoints() const;
    void RollHellfire();
    std::vector<int> RollSteps(int _id) const;
    void ReportGacha(std::string_view _strHow, int _multiply);

    eSummonGroup m_eSummonGroup = eSummonGroup::none;
    std::vector<eEquipType> m_equipTypes;
    /// The row of the bonus odds, from before the summon raised any level.
    int m_summonLv = 1;
    /// What the report lists: the summon's own draw, as a boost changed it.
    std::vector<int> m_drawn;
    std::vector<int> m_cards;
    EquipGachaBoost::Hellfire m_hellfire;
    eEquipGachaBoostType m_bonus = eEquipGachaBoostType::none;
    std::optional<BigInteger> m_bonusGold;
    // What is still owed. A summon that was never resolved owes nothing.
    bool m_owesHellfire = false;
    bool m_owesBonus = false;
};

} // namespace Kel
