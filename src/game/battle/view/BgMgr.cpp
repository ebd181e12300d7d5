#include "game/battle/view/BgMgr.h"

namespace Kel {

KEL_COMPONENT(BgMgr)

namespace {

/// A name without a picture, as that of an area the art has not reached yet, shows the first area too.
std::string FindShown(std::string_view _name)
{
    std::string picture = BgMgr::GetPicture(_name);
    return _name.empty() || !Sprite::Exists(picture) ? BgMgr::GetPicture("BG_battle_01_1") : picture;
}

} // namespace

void BgMgr::Prepare(std::string_view _name)
{
    // The layers appear together, and decoded one after another they would hold up the frame that first draws them.
    const std::string picture = FindShown(_name);
    for (const Sprite::Part& part : Sprite::GetParts(picture))
        Sprite::Find(picture + "#" + part.name).PrepareForFirstDrawing();
    // The area's card too, which the first battle would otherwise start decoding beside its own first frame.
    Sprite::Find(picture).Prepare();
}

bool BgMgr::PlaceAhead(std::string_view _name)
{
    // One at a time, since each costs a frame of the loading screen a few milliseconds.
    const std::string picture = FindShown(_name);
    for (const Sprite::Part& part : Sprite::GetParts(picture)) {
        const Sprite layer = Sprite::Find(picture + "#" + part.name);
        const bool wasPlaced = layer.IsInAtlas();
        if (!layer.PlaceAhead() || (!wasPlaced && layer.IsInAtlas()))
            return false;
    }
    return true;
}

void BgMgr::Change(std::string_view _name)
{
    const std::string picture = FindShown(_name);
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
