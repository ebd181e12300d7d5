#include "game/core/Global.h"

#include "engine/animation/Particles.h"
#include "engine/device/DeviceStore.h"
#include "engine/device/Platform.h"
#include "engine/records/Strings.h"
#include "game/core/Localize.h"
#include "game/ui/popups/PopupOK.h"

namespace Kel {

namespace {

constexpr int TEXT_DAYS_HOURS = 44;
constexpr int TEXT_HOURS_MINUTES = 45;
constexpr int TEXT_MINUTES_SECONDS = 46;
constexpr int TEXT_SECONDS = 66;
constexpr int TEXT_NOTICE = 306;
constexpr int TEXT_RANK_NAMES = 800;
constexpr int TEXT_NO_NETWORK = 1200026;

constexpr std::string_view PUSH_KEY = "push_notification";

// From "normal" and from "scythe" on.
constexpr std::array RANK_COLOR{0xffffff, 0x5fe347, 0x276bc0, 0x9a4fdc, 0xffa72e, 0xd93834, 0xa4ffe5};
constexpr std::array EQUIP_SELECT_COLORS{0x39a1f6, 0xffb732, 0xf64f39, 0x65f73c, 0xff30f3, 0x00edf2};
constexpr std::array EQUIP_SELECT_PARTICLE_COLORS{0x3091e0, 0xa67823, 0xff7867, 0xb9ffa5, 0xffa3fb, 0x00edf2};

} // namespace

std::string Global::GetStrLv(int64_t _lv)
{
    return Format("Lv.{0}", _lv);
}

std::string Global::GetStrNameMaxLv(std::string_view _name, int64_t _maxLv)
{
    return Format("{0} <color=#808080ff><size=24>Max Lv.{1}</size></color>", _name, _maxLv);
}

std::string Global::SecToStr(int64_t _t)
{
    const int64_t minutes = _t / 60;
    const int64_t hours = minutes / 60;
    if (hours >= 24)
        return Localize::Get(TEXT_DAYS_HOURS, hours / 24, hours % 24);
    if (hours > 0)
        return Localize::Get(TEXT_HOURS_MINUTES, hours, minutes % 60);
    return minutes > 0 ? Localize::Get(TEXT_MINUTES_SECONDS, minutes, _t % 60) : Localize::Get(TEXT_SECONDS, _t);
}

std::string Global::ReplaceRichTextColorGreen(std::string_view _src, std::string_view _dst)
{
    for (const std::string_view placeholder : {"{0}%", "{0}"})
        if (_src.find(placeholder) != std::string_view::npos)
            return Format(ReplaceAll(_src, placeholder, Format("<color=#56F64AFF>{0}</color>", placeholder)), _dst);
    return std::string(_src);
}

void Global::SetStringNeedCount(Text& _textObj, const BigInteger& _cnt, const BigInteger& _needCnt)
{
    _textObj.Set(Format(_cnt < _needCnt ? "{0}/{1}" : "<color=#24FFBDFF>{0}</color>/{1}", BigInteger::ToString(_cnt),
                        BigInteger::ToString(_needCnt)));
}

std::string Global::GetRankName(eRank _rank)
{
    return Localize::Get(TEXT_RANK_NAMES + ToInt(_rank));
}

Color Global::GetRankColor(eRank _rank)
{
    return Color::FromHex(RANK_COLOR[_rank > eRank::none && _rank < eRank::max ? ToInt(_rank) - 1 : 0]);
}

std::string Global::GetHtmlStringRankColor(eRank _rank)
{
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
    return Color::FromHex(EQUIP_SELECT_COLORS.at(ToInt(_equipType) - 1));
}

void Global::SetColorEquipSelectParticle(eEquipType _equipType, Particles& _particleSystem)
{
    _particleSystem.SetColor(Color::FromHex(EQUIP_SELECT_PARTICLE_COLORS.at(ToInt(_equipType) - 1)));
    _particleSystem.Play();
}

bool Global::CheckInternet(Action _popupClose)
{
    if (Platform::IsNetworkReachable())
        return true;
    Popup::Make<PopupOK>().Show(Localize::Get(TEXT_NOTICE), Localize::Get(TEXT_NO_NETWORK), std::move(_popupClose));
    return false;
}

bool Global::IsPushNotification()
{
    return DeviceStore::GetInt(PUSH_KEY, 1) > 0;
}

void Global::SetPushNotification(bool _b)
{
    DeviceStore::SetInt(PUSH_KEY, _b ? 1 : 0);
}

} // namespace Kel
