/*
 * Formats levels, durations and counts for the screens, mostly as rich text, and takes the wording
 * of durations from Localize.
 */
#include "game/core/Global.h"

#include "engine/records/Strings.h"
#include "engine/ui/Text.h"
#include "game/core/Localize.h"

namespace Kel {

namespace {

constexpr int TEXT_DAYS_HOURS = 44;
constexpr int TEXT_HOURS_MINUTES = 45;
constexpr int TEXT_MINUTES_SECONDS = 46;
constexpr int TEXT_SECONDS = 66;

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
    // 93,784 seconds are 1563 minutes or 26 hours, shown as 1 day and 2 hours; smaller units are
    // cut off, not rounded.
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
    // The longer placeholder goes first, since "{0}" is also found inside "{0}%" and would leave
    // the percent sign uncoloured. The inner Format puts the placeholder back between the tags for
    // the outer one to fill.
    for (const std::string_view placeholder : {"{0}%", "{0}"})
        if (_src.find(placeholder) != std::string_view::npos)
            return Format(ReplaceAll(_src, placeholder, Format("<color=#56F64AFF>{0}</color>", placeholder)), _dst);
    return std::string(_src);
}

void Global::SetStringNeedCount(Text& _textObj, const BigInteger& _cnt, const BigInteger& _needCnt)
{
    // An equal count is enough and gets the colour.
    _textObj.Set(Format(_cnt < _needCnt ? "{0}/{1}" : "<color=#24FFBDFF>{0}</color>/{1}", BigInteger::ToString(_cnt),
                        BigInteger::ToString(_needCnt)));
}

} // namespace Kel
