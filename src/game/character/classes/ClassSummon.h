#pragma once

#include <string>
#include <vector>

namespace Kel {

/// Summoning classes for diamonds, one at a time or eleven and a bonus.
class ClassSummon {
public:
    /// Pays for a summon of 1 or 11, and then draws, grants, saves and reports it. Answers the classes drawn: none when
    /// the diamonds were short.
    static std::vector<int> Buy(int _cnt);

    /// What the summon level adds to a summon of eleven; empty when that is nothing.
    static std::string GetBonusText();

private:
    static std::vector<int> Draw(int _cardCnt);
};

} // namespace Kel
