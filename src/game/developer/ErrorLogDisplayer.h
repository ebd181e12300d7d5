#pragma once

#include "engine/ui/Text.h"
#include "game/core/OBJ.h"

namespace Kel {

/// Shows every logged error over the game, and appends it to crashlog.txt in the application's folder.
class ErrorLogDisplayer : public OBJ {
public:
    /// Puts the overlay up, hidden, for the rest of the run.
    static ErrorLogDisplayer& Install();

    void ClickX();

private:
    void OnLoad(const Element& _element) override;
    void OnCreate() override;
    void OnDisable() override;
    void Record(std::string_view _message);

    Child<Node> m_canvas{this, "Overlay"};
    Child<Text> m_text{this, "Errors"};
};

} // namespace Kel
