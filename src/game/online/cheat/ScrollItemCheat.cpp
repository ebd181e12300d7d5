/*
 * Labels a number field and reads it back as a big integer, ignoring spaces around it.
 */
#include "game/online/cheat/ScrollItemCheat.h"

#include "engine/records/Strings.h"

namespace Kel {

KEL_COMPONENT(ScrollItemCheat)

void ScrollItemCheat::Set(std::string_view _name)
{
    m_TextName->Set(_name);
    m_InputField->SetText("0");
}

BigInteger ScrollItemCheat::GetValue() const
{
    return BigInteger::TryParsePlain(Trim(m_InputField->GetText())).value_or(0);
}

} // namespace Kel
