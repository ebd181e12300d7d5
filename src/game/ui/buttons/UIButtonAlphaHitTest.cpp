#include "engine/core/Element.h"
#include "engine/ui/Image.h"

namespace Kel {

/// Lets touches fall through the clear pixels of the image on its node.
class UIButtonAlphaHitTest : public Component {
    void OnLoad(const Element& _element) override
    {
        GetNode().As<Image>().SetAlphaHitThreshold(_element.GetFloat("threshold", 0.5f));
    }
};

KEL_COMPONENT(UIButtonAlphaHitTest)

} // namespace Kel
