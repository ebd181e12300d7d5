/*
 * Treats a figure made of many image parts as one. The parts are gathered once in OnCreate,
 * numbered in OnStart, and from then on each setter passes its value to every part in that list.
 * SetMotionOrder is the exception, as it searches the children afresh.
 */
#include "game/ui/layered/VelaSprite.h"

#include "engine/core/Element.h"
#include "engine/records/Format.h"

namespace Kel {

KEL_COMPONENT(VelaSprite)
KEL_COMPONENT(VelaObjectAlignment)

VelaSprite::Const::BlendModes VelaSprite::Const::GetBlendModeFromVelaSprite(std::string_view _velaSpriteBlendMode)
{
    std::string name(_velaSpriteBlendMode);
    // Lower-cased, so that "LinearDodge" matches. The cast to unsigned char matters because
    // std::tolower is undefined for negative values.
    for (char& letter : name)
        letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    // A missing name counts as the ordinary Alpha mode, not as an error.
    if (name.empty() || name == "alpha" || name == "normal")
        return BlendModes::Alpha;
    if (name == "additive" || name == "lineardodge" || name == "subtract")
        return BlendModes::Additive;
    throw std::invalid_argument(
        Format("unknown velasprite blendMode: {0}\nvalidate sprite.json?", _velaSpriteBlendMode));
}

void VelaSprite::OnLoad(const Element& _element)
{
    rsID = _element.GetString("set");
    SpriteAtlasSkin = {_element.GetString("atlas")};
}

void VelaSprite::OnCreate()
{
    const std::vector<VelaSpriteImage*> parts = GetNode().GetComponentsInChildren<VelaSpriteImage>();
    m_VelaSpriteImages.assign(parts.begin(), parts.end());
}

void VelaSprite::OnStart()
{
    // The order follows the list: the first part gets 0, the next 1, and so on.
    int order = 0;
    for (const Ref<VelaSpriteImage>& part : m_VelaSpriteImages)
        part->SetSortingOrder(order++);
}

void VelaSprite::SetPartCostume(int _costumeID)
{
    // The set and atlas read in OnLoad are the same for all parts; each adds its own part and
    // image ids to find its sprite.
    for (const Ref<VelaSpriteImage>& part : m_VelaSpriteImages)
        part->SetPartCos(SpriteAtlasSkin, rsID, _costumeID);
}

void VelaSprite::SetPartColor(Color _color)
{
    for (const Ref<VelaSpriteImage>& part : m_VelaSpriteImages)
        part->SetPartColor(_color);
}

void VelaSprite::SetMaterial(eMaterial _material)
{
    for (const Ref<VelaSpriteImage>& part : m_VelaSpriteImages)
        part->SetMaterial(_material);
}

void VelaSprite::SetMaterialOrigin()
{
    for (const Ref<VelaSpriteImage>& part : m_VelaSpriteImages)
        part->SetMaterialOrigin();
}

void VelaSprite::RefreshStates()
{
    for (const Ref<VelaSpriteImage>& part : m_VelaSpriteImages)
        part->RefreshStates();
}

void VelaSprite::SetMotionOrder(int _order)
{
    // Also reaches parts that were added after OnCreate, which the stored list lacks.
    for (VelaSpriteImage* part : GetNode().GetComponentsInChildren<VelaSpriteImage>())
        part->SetMotionOrder(_order);
}

void VelaObjectAlignment::OnLoad(const Element& _element)
{
    // With origin (10, 0) and delta (5, 0), the child with sibling index 2 lands at (20, 0). This
    // runs once, so children added later are not placed.
    const Vec2 origin = _element.GetVec2("origin");
    const Vec2 delta = _element.GetVec2("delta");
    for (Node* child : GetNode().GetChildren())
        child->SetPosition(origin + delta * static_cast<float>(child->GetSiblingIndex()));
}

} // namespace Kel
