#pragma once

#include "game/core/OBJ.h"

namespace Kel {

/// A page that fills itself whenever it is shown, and again if the language or the day changes meanwhile.
class LivePanel : public OBJ {
public:
    virtual void Refresh() = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Kel
