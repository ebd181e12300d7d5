#pragma once

#include "game/battle/view/BgObj.h"
#include "game/core/OBJ.h"

namespace Kel {

/// The battle's backdrop: the parts of one picture in art/scenery, as layers.
class BgMgr : public OBJ {
public:
    /// The sprite of a backdrop's whole picture.
    static std::string GetPicture(std::string_view _name) { return "scenery/" + std::string(_name); }

    /// Decodes the layers of that backdrop on other threads, for the frame that first draws them.
    static void Prepare(std::string_view _name);
    /// Puts the next layer in the atlas for the scene to come, once it is decoded, and tells whether all are done.
    static bool PlaceAhead(std::string_view _name);
    /// No name shows the first area.
    void Change(std::string_view _name);
    void Scroll(float _cameraX);

private:
    Children<BgObj> m_layers{this, "Layer"};
};

} // namespace Kel
