/*
 * Turns an element into a button that opens an info popup.
 */
#include "engine/core/Element.h"
#include "game/core/Localize.h"
#include "game/ui/popups/PopupInfo.h"

namespace Kel {

namespace {

/// Explains a mode: <dungeon-info title="5301" info="5308"/>.
class DungeonInfoButton : public OBJ {
    void OnLoad(const Element& _element) override
    {
        // The ids are read once at load and captured by value; the texts are looked up at the
        // click.
        OnClick(".", [title = _element.GetInt("title"), info = _element.GetInt("info")] {
            Popup::Make<PopupInfo>().Show(Localize::Get(title), Localize::Get(info));
        });
    }
};

KEL_COMPONENT(DungeonInfoButton)

} // namespace

} // namespace Kel
