/*
 * Picks the sprite of one part and draws it through a SpriteRenderer, an Image, or whichever of
 * them the node has. Both SetPartCos overloads end in Show, which sets the sprite and then calls
 * RefreshStates to work out colour and visibility. The colour setters store their factor and go
 * the same way, while sorting and material calls need a SpriteRenderer.
 */
#include "game/ui/layered/VelaSpriteImage.h"

#include "engine/core/Element.h"
#include "engine/records/Format.h"
#include "engine/scene/SortingGroup.h"
#include "game/ui/layered/VelaSprite.h"

namespace Kel {

KEL_COMPONENT(VelaSpriteImage)

void VelaSpriteImage::OnLoad(const Element& _element)
{
    pID = _element.Require("part");
    iID = _element.Require("image");
    oilGr = _element.GetInt("order-group");
    m_partColor = _element.GetColor("part-color");
    m_sprRdr = GetNode().GetComponent<SpriteRenderer>();
    m_uiImage = GetNode().GetComponent<Image>();
    // Remembered before SetMaterial can change it, as SetMaterialOrigin returns to this value.
    m_MaterialOrigin = GetNode().GetMaterial();
}

void VelaSpriteImage::SetPartCos(const SpriteAtlas& _atlas, std::string_view _rsID, int _costumeID)
{
    // Set "knight", part "head", costume 7 and image "front" give "knight.head.007.front".
    Show(_atlas.GetSprite(Format("{0}.{1}.{2:D3}.{3}", _rsID, pID, _costumeID, iID)));
}

void VelaSpriteImage::SetPartCos(const SpriteImageLookup::ResSetImageInfo& _info,
                                 const std::map<std::string, std::string>& _partCos)
{
    // A part that is absent from the map and one mapped to CosIDNone end alike, with an empty
    // sprite.
    const auto costume = _partCos.find(pID);
    const bool isWorn = costume != _partCos.end() && costume->second != VelaSprite::Const::CosIDNone;
    Show(isWorn ? _info.GetSprite({pID, costume->second, iID}) : Sprite());
}

void VelaSpriteImage::Show(const Sprite& _sprite)
{
    if (m_sprRdr)
        m_sprRdr->SetSprite(_sprite);
    if (m_uiImage) {
        m_uiImage->SetSprite(_sprite);
        m_uiImage->SetNativeSize();
    }
    // Comes after the sprite is set, since an Image is enabled or disabled by whether it has one.
    RefreshStates();
}

void VelaSpriteImage::SetPartColor(Color _partColor)
{
    m_objColor = _partColor;
    RefreshStates();
}

void VelaSpriteImage::SetPartColor(const std::map<std::string, Color>& _partColor)
{
    // A part that is not in the map keeps the colour it had.
    if (const auto color = _partColor.find(pID); color != _partColor.end())
        SetPartColor(color->second);
}

void VelaSpriteImage::RefreshStates()
{
    // anCol is public and can be written directly; such a change shows only once this runs.
    const Color color = anCol * m_partColor * m_objColor;
    if (m_sprRdr)
        m_sprRdr->SetColor(color);
    if (m_uiImage) {
        m_uiImage->SetEnabled(static_cast<bool>(m_uiImage->GetSprite()));
        m_uiImage->SetColor(color);
    }
}

void VelaSpriteImage::SetSortingOrder(int _order)
{
    if (!m_sprRdr)
        return;
    // Reuses the group the node already has, so repeated calls do not add more.
    SortingGroup* group = GetNode().GetSortingGroup();
    (group ? *group : GetNode().AddComponent<SortingGroup>()).SetOrder(_order);
}

void VelaSpriteImage::SetMaterial(eMaterial _material)
{
    // Tests the current material, not the original one: a part that was given the additive
    // material here ignores further calls until SetMaterialOrigin.
    if (m_sprRdr && GetMaterial() != eMaterial::additive)
        GetNode().SetMaterial(_material);
}

void VelaSpriteImage::SetMaterialOrigin()
{
    if (m_sprRdr)
        GetNode().SetMaterial(m_MaterialOrigin);
}

std::optional<eMaterial> VelaSpriteImage::GetMaterial() const
{
    return m_sprRdr ? std::optional(GetNode().GetMaterial()) : std::nullopt;
}

void VelaSpriteImage::SetAlpha(float _a)
{
    // Works on the alpha now shown, so two calls with 0.5 leave a quarter of it.
    if (m_sprRdr)
        m_sprRdr->SetAlpha(m_sprRdr->GetColor().a * _a);
}

} // namespace Kel
