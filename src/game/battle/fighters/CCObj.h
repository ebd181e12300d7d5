#pragma once

#include "game/battle/fighters/CharacterObj.h"

namespace Kel {

/// A timed condition on one fighter, shown for exactly as long as it lasts. As it is, it only marks the fighter, which
/// is all that a shield and stealth need; the layout's "status" is the word that floats up.
class CCObj : public OBJ {
public:
    void SetTarget(CharacterObj& _obj) { m_CharacterObjTarget = &_obj; }
    /// Starts, or starts over. Nothing happens to a dead fighter.
    void Activate(float _duration = 0);

protected:
    virtual Sequence ProcessUpdate(float _duration);
    /// Stops the fighter, who flinches.
    void Interrupt();
    /// Ends the effect, and lets the fighter go on.
    void Release();

    Ref<CharacterObj> m_CharacterObjTarget;

private:
    void OnLoad(const Element& _element) override;

    int m_statusText = 0;
};

} // namespace Kel
