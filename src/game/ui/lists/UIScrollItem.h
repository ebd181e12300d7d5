#pragma once

#include "game/core/OBJ.h"

namespace Kel {

/// The base of every list row.
class UIScrollItem : public OBJ {
public:
    /// The index of the item that the row shows; written only by its list.
    int IDX = 0;
    /// Free for the list's owner.
    int ID = 0;
};

} // namespace Kel
