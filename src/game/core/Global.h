#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Color.h"
#include "game/core/BigInteger.h"
#include "game/data/Kinds.h"

namespace Kel {

class Particles;
class Text;

/// Constants and small formatters that screens and battle share. Addresses and keys are in Settings.
class Global {
public:
    /// The design screen in world units.
    static constexpr float SCREEN_WIDTH = 7.2f;
    static constexpr float SCREEN_HEIGHT = 12.8f;
    static constexpr float SCREEN_HALF_WIDTH = SCREEN_WIDTH / 2;
    static constexpr float SCREEN_HALF_HEIGHT = SCREEN_HEIGHT / 2;

    static constexpr float UIPANEL_EXPAND_POS_Y = 100;
    static constexpr float UIGAMESKILL_NORMAL_POS_Y = 620;
    static constexpr float UIGAMESKILL_UIPANEL_OFFSET_Y = -10;

    // Texts

    static std::string GetStrLv(int64_t _lv);
    static std::string GetStrNameMaxLv(std::string_view _name, int64_t _maxLv);
    /// In the two largest units: "1h 5m".
    static std::string SecToStr(int64_t _t);
    /// Fills "{0}" in green, together with a percent sign after it.
    static std::string ReplaceRichTextColorGreen(std::string_view _src, std::string_view _dst);
    /// "3/5", the first number coloured when it is enough.
    static void SetStringNeedCount(Text& _textObj, const BigInteger& _cnt, const BigInteger& _needCnt);

    // Grades and equipment types (Global.Ranks.cpp)

    static std::string GetRankName(eRank _rank);
    /// That of "normal" for what is no grade.
    static Color GetRankColor(eRank _rank);
    /// "RRGGBBAA"
    static std::string GetHtmlStringRankColor(eRank _rank);
    static std::string GetStrRankAndName(eRank _rank, std::string_view _text);
    static std::string GetRankFrameName(eRank _rank);

    /// Both throw for what is no equipment type.
    static Color GetEquipSelectColor(eEquipType _equipType);
    static void SetColorEquipSelectParticle(eEquipType _equipType, Particles& _particleSystem);

    // The device (Global.Device.cpp)

    /// Without a network, says so in a dialog whose closing runs the callback.
    static bool CheckInternet(Action _popupClose = nullptr);
    static bool IsPushNotification();
    static void SetPushNotification(bool _b);
};

} // namespace Kel
