#include "game/battle/view/BgMgr.h"

namespace Kel {

KEL_COMPONENT(BgMgr)

void BgMgr::Change(std::string_view _name)
{
    // A name without a picture, as that of an area the art has not reached yet, shows the first area too.
    std::string picture = GetPicture(_name);
    if (_name.empty() || !Sprite::Exists(picture))
        picture = GetPicture("BG_battle_01_1");
    for (BgObj* layer : m_layers)
        layer->SetScenery(picture);
    // The whole picture is the area's card on the map, the largest that a popup shows.
    Sprite::Find(picture).Prepare();
}

void BgMgr::Scroll(float _cameraX)
{
    for (BgObj* layer : m_layers)
        layer->SetCameraX(_cameraX);
}

} // namespace Kel
