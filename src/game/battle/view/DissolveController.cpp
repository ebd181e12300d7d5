#include "engine/core/Element.h"
#include "engine/time/Clock.h"
#include "engine/ui/Input.h"
#include "game/core/OBJ.h"

namespace Kel {

namespace {

/// Tries out a vanishing: the key A melts the node away through one colour, and S brings it back through another.
///
///     <figure class="DissolveController" speed="1" out-color="shortfall" in-color="info"/>
class DissolveController : public OBJ {
    static constexpr float GONE = -0.1f;

    void OnLoad(const Element& _element) override
    {
        dissolveSpeed = _element.GetFloat("speed", 1);
        outColor = _element.GetColor("out-color");
        inColor = _element.GetColor("in-color");
        Input::KeyPressed().Add({this, &DissolveController::OnKey});
    }

    void OnKey(eKey _key)
    {
        if (_key == eKey::a || _key == eKey::s)
            isDissolving = _key == eKey::a;
    }

    void OnUpdate() override
    {
        const float step = FRAME_DELTA_TIME_FOR_SCALE() * dissolveSpeed;
        dissolveAmount = std::clamp(dissolveAmount + (isDissolving ? -step : step), GONE, 1.0f);
        const float share = std::max(dissolveAmount, 0.0f);
        GetNode().SetTint(Lerp(isDissolving ? outColor : inColor, Color{}, share));
        GetNode().SetAlpha(share);
    }

    float dissolveAmount = 1;
    float dissolveSpeed = 1;
    bool isDissolving = false;
    Color outColor;
    Color inColor;
};

KEL_COMPONENT(DissolveController)

} // namespace

} // namespace Kel
