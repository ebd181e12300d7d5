#pragma once

#include "engine/ui/Text.h"
#include "game/core/OBJ.h"

namespace Kel {

/// A tooltip that is as tall as its text: the tag <info-box>.
class UITextInfoBox : public OBJ {
public:
    void Show(std::string_view _text);
    void Hide() { SetActive(false); }

private:
    Child<Text> m_Text{this, "Message"};
};

} // namespace Kel
