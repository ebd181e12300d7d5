#include "game/battle/view/BgMgr.h"

namespace Kel {

KEL_COMPONENT(BgMgr)

void BgMgr::Change(std::string_view _name)
{
    const std::string picture = GetPicture(_name.empty() ? "BG_battle_01_1" : _name);
    for (BgObj* layer : m_layers)
        layer->SetScenery(picture);
}

void BgMgr::Scroll(float _cameraX)
{
    for (BgObj* layer : m_layers)
        layer->SetCameraX(_cameraX);
}

} // namespace Kel
