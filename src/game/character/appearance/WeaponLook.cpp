/*
 * Puts a weapon's picture and glow on the figure's weapon bone.
 */
#include "game/character/appearance/WeaponLook.h"

#include "engine/animation/FigureLibrary.h"
#include "engine/records/Format.h"
#include "game/core/Global.h"

namespace Kel {

namespace {

constexpr std::string_view WEAPON_BONE = "weapon";

} // namespace

void WeaponLook::Show(Figure& _figure, eEquipType _type, int _order)
{
    const auto pictureOf = [&](int _variant) { return Format("weapons/{0}-{1}", _type, _variant); };
    // The glow follows the corrected order too: if variant 9 has no picture, both come from
    // variant 1. A variant without an effect passes an empty name.
    const int order = Sprite::Exists(pictureOf(_order)) ? _order : 1;
    _figure.SetPart(WEAPON_BONE, Sprite::Find(pictureOf(order)));
    const std::string glow = Format("weapon_{0}", order);
    _figure.SetPartEffect(WEAPON_BONE, FigureLibrary::HasEffect(glow) ? glow : "", Global::GetEquipSelectColor(_type));
}

} // namespace Kel
