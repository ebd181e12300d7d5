/*
 * Writes a name and an already formatted value into their two texts.
 */
#include "game/equipment/gear/StatDisplayer.h"

namespace Kel {

KEL_COMPONENT(StatDisplayer)

void StatDisplayer::Set(std::string_view _name, std::string_view _value)
{
    m_TextName->Set(_name);
    m_TextValue->Set(_value);
}

} // namespace Kel
