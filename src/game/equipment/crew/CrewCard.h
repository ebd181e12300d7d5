#pragma once

#include "game/core/OBJ.h"
#include "game/equipment/crew/CrewIcon.h"
#include "game/ui/widgets/UIGauge.h"

namespace Kel {

/// A familiar with its name and its type's level: the tag <crew-card>.
class CrewCard : public OBJ {
public:
    int ID = 0;

    void Set(int _id);

private:
    Child<Text> m_TextLv{this, "Level"};
    Child<Text> m_TextName{this, "Name"};
    Child<CrewIcon> m_CrewIcon{this, "Familiar"};
    Child<UIGauge> m_UIGauge{this, "Progress"};
    Child<Node> m_lock{this, "Lock", OPTIONAL};
};

} // namespace Kel
