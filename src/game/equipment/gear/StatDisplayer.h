#pragma once

#include "engine/ui/Text.h"
#include "game/core/OBJ.h"

namespace Kel {

/// A stat's name and its value on one line.
class StatDisplayer : public OBJ {
public:
    void Set(std::string_view _name, std::string_view _value);

private:
    Child<Text> m_TextName{this, "Name"};
    Child<Text> m_TextValue{this, "Value"};
};

} // namespace Kel
