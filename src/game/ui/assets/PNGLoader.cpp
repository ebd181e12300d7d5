/*
 * Checks the named file at load and shows it at creation, through the same SetImage that other
 * code can call.
 */
#include "game/ui/assets/PNGLoader.h"

#include "engine/core/Content.h"
#include "engine/core/Element.h"
#include "game/core/Util.h"

namespace Kel {

KEL_COMPONENT(PNGLoader)

void PNGLoader::OnLoad(const Element& _element)
{
    m_TextAssetPng = _element.GetString("png");
    if (!m_TextAssetPng.empty() && !Content::Exists(m_TextAssetPng))
        _element.Fail("the content has no file " + m_TextAssetPng);
}

void PNGLoader::OnCreate()
{
    // With no name the image is left as it is; a failed read passes on empty bytes.
    if (!m_TextAssetPng.empty())
        SetImage(Content::Read(m_TextAssetPng).value_or(""));
}

void PNGLoader::SetImage(std::string_view _bytes)
{
    m_Image->SetSprite(Util::LoadSprite(_bytes));
}

} // namespace Kel
