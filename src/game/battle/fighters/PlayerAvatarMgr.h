#pragma once

#include "game/battle/fighters/PlayerAvatarObj.h"

namespace Kel {

/// The avatars that the sixth skill summons beside the hero. Each weapon's set is the layout "Battle/Avatars_<weapon>".
class PlayerAvatarMgr : public OBJ {
public:
    static inline Ref<PlayerAvatarMgr> Instance;

    /// Builds the weapon's avatars unless some are built, and has them enter.
    void MakeEnter(eEquipType _weaponType, int _skillID, float _atkRange);
    void Run() { ForEachActive(&PlayerAvatarObj::Run); }
    void SetIdle() { ForEachActive(&PlayerAvatarObj::SetIdle); }
    /// Hides them at once.
    void Clear() { ForEachActive(&PlayerAvatarObj::Hide); }
    void Free();

private:
    void OnLoad(const Element&) override { Instance = this; }
    void ForEachActive(void (PlayerAvatarObj::*_action)());

    Ref<Node> m_set;
};

} // namespace Kel
