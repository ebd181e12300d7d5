#pragma once

#include "engine/ui/InputField.h"
#include "game/core/BigInteger.h"
#include "game/ui/lists/UIScrollItem.h"

namespace Kel {

/// A label and a field for a number.
class ScrollItemCheat : public UIScrollItem {
public:
    /// Also sets the field to 0.
    void Set(std::string_view _name);
    /// 0 for anything but a plain integer.
    BigInteger GetValue() const;

private:
    Child<Text> m_TextName{this, "Name"};
    Child<InputField> m_InputField{this, "Input"};
};

} // namespace Kel
