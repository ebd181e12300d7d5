#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/OBJ.h"

namespace Kel {

/// A video button that counts down until it can be used: the piece <free-ads-button>.
class FreeAdsButton : public OBJ {
public:
    /// In seconds of the server's time.
    void StartTimer(int64_t _remain);
    void SetActiveText(std::string_view _text) { m_TextMsg->Set(_text); }

private:
    void SetReady(bool _isReady);
    Sequence ProcessTimer(int64_t _remain);

    Child<Button> m_Button{this, "."};
    Child<Text> m_TextTime{this, "Time"};
    Child<Text> m_TextMsg{this, "Message"};
};

} // namespace Kel
