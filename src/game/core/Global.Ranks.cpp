/*
 * Turns grades and equipment types into names, colours and rich text, using the enum's number as
 * an offset into text ids and colour tables.
 */
#include "game/core/Global.h"

#include "engine/animation/Particles.h"
#include "engine/records/Format.h"
#include "game/core/Localize.h"

namespace Kel {

namespace {

constexpr int TEXT_RANK_NAMES = 800;

// From "normal" and from "scythe" on.
constexpr std::array RANK_COLOR{0xffffff, 0x5fe347, 0x276bc0, 0x9a4fdc, 0xffa72e, 0xd93834, 0xa4ffe5};
constexpr std::array EQUIP_SELECT_COLORS{0x39a1f6, 0xffb732, 0xf64f39, 0x65f73c, 0xff30f3, 0x00edf2};
constexpr std::array EQUIP_SELECT_PARTICLE_COLORS{0x3091e0, 0xa67823, 0xff7867, 0xb9ffa5, 0xffa3fb, 0x00edf2};

} // namespace

std::string Global::GetRankName(eRank _rank)
{
    return Localize::Get(TEXT_RANK_NAMES + ToInt(_rank));
}

Color Global::GetRankColor(eRank _rank)
{
    // The tables start at enum value 1, hence the minus 1.
    return Color::FromHex(RANK_COLOR[_rank > eRank::none && _rank < eRank::max ? ToInt(_rank) - 1 : 0]);
}

std::string Global::GetHtmlStringRankColor(eRank _rank)
{
    // Drops the leading character of ToHex, as GetStrRankAndName writes its own "#", and appends
    // full opacity.
    return GetRankColor(_rank).ToHex().substr(1) + "FF";
}

std::string Global::GetStrRankAndName(eRank _rank, std::string_view _text)
{
    return Format("<color=#{0}>[{1}]</color> {2}", GetHtmlStringRankColor(_rank), GetRankName(_rank), _text);
}

std::string Global::GetRankFrameName(eRank _rank)
{
    return Format("frame_{0}", _rank);
}

Color Global::GetEquipSelectColor(eEquipType _equipType)
{
    // at() does the range check: type 0 becomes a huge index and throws, as does 7.
    return Color::FromHex(EQUIP_SELECT_COLORS.at(ToInt(_equipType) - 1));
}

void Global::SetColorEquipSelectParticle(eEquipType _equipType, Particles& _particleSystem)
{
    // Throws for a wrong type before the particles are touched.
    _particleSystem.SetColor(Color::FromHex(EQUIP_SELECT_PARTICLE_COLORS.at(ToInt(_equipType) - 1)));
    _particleSystem.Play();
}

} // namespace Kel
