#pragma once

#include "engine/ui/Image.h"
#include "game/core/OBJ.h"

namespace Kel {

/// A portrait, fitted into its image's box. A number outside the portraits shows the nearest.
class PortraitIcon : public OBJ {
public:
    void Set(int _id);
    void SetColor(Color _color) { GetNode().SetTint(_color); }

private:
    Child<Image> m_Image{this, "."};
};

/// A portrait's frame, likewise.
class PhotoFrameIcon : public OBJ {
public:
    void Set(int _id);
    void SetColor(Color _color) { GetNode().SetTint(_color); }

private:
    Child<Image> m_Image{this, "."};
};

/// A portrait in its frame: the piece <portrait-card>.
class PortraitCard : public OBJ {
public:
    void Set(int _portraitId, int _frameId);
    void SetPortrait(int _portraitId) { m_PortraitIcon->Set(_portraitId); }
    void SetFrame(int _frameId) { m_PhotoFrameIcon->Set(_frameId); }

private:
    Child<PortraitIcon> m_PortraitIcon{this, "Face"};
    Child<PhotoFrameIcon> m_PhotoFrameIcon{this, "Ring"};
};

} // namespace Kel
