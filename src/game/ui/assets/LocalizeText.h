#pragma once

#include "engine/ui/Text.h"
#include "game/core/OBJ.h"

namespace Kel {

/// Keeps the label on its node at the text of an id that code chooses. With an id of 0 or less the label is left alone.
class LocalizeText : public OBJ {
public:
    int ID() const { return m_localizingTextID; }
    void SetID(int _id);
    void Refresh();

private:
    Child<Text> m_text{this, "."};
    int m_localizingTextID = 0;
};

} // namespace Kel
