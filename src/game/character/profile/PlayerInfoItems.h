#pragma once

#include "game/character/skills/SkillIcon.h"
#include "game/equipment/crew/CrewIcon.h"
#include "game/equipment/relics/RelicIcon.h"
#include "game/equipment/treasures/TreasureIcon.h"

namespace Kel {

/// A cell of the collection page: an icon, dimmed for what the player does not have.
template <class Icon>
class PlayerInfoItem : public OBJ {
protected:
    Child<Icon> m_icon{this, "Shown"};
    Child<Node> m_GameObjectGamma{this, "Dimmer"};
};

class PlayerInfoCrewItem : public PlayerInfoItem<CrewIcon> {
public:
    void Set(int _id);
};

class PlayerInfoPassiveSkillItem : public PlayerInfoItem<SkillIcon> {
public:
    void Set(bool _isSlotOpen, int _id);
};

class PlayerInfoRelicItem : public PlayerInfoItem<RelicIcon> {
public:
    void Set(int _id);
};

class PlayerInfoTreasureItem : public PlayerInfoItem<TreasureIcon> {
public:
    void Set(int _id);
};

} // namespace Kel
