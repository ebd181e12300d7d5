#pragma once

#include "engine/ui/Image.h"
#include "game/core/OBJ.h"

namespace Kel {

/// Shows the bytes of a PNG file on the image of its node. "png" names a file of the packed content to start with.
class PNGLoader : public OBJ {
public:
    void SetImage(std::string_view _bytes);
    Image& GetImage() const { return *m_Image; }
    void SetNativeSize() { m_Image->SetNativeSize(); }

private:
    void OnLoad(const Element& _element) override;
    void OnCreate() override;

    Child<Image> m_Image{this, "."};
    std::string m_TextAssetPng;
};

} // namespace Kel
