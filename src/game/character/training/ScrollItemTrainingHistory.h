#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/BigInteger.h"
#include "game/data/Kinds.h"
#include "game/ui/lists/UIScrollItem.h"

namespace Kel {

/// One damage record: the piece <training-record>.
class ScrollItemTrainingHistory : public UIScrollItem {
public:
    void Set(eEquipType _weaponType, const BigInteger& _score);

    /// A dash for no score.
    static std::string FormatScore(const BigInteger& _score);

private:
    Child<Image> m_ImageWeapon{this, "Weapon"};
    Child<Text> m_TextRecord{this, "Score"};
};

} // namespace Kel
