/*
 * Small helpers that turn text ids, colours and level conditions into what the player sees, so
 * that the character's screens word them alike.
 */
#include "game/character/CharacterScreens.h"

#include "engine/core/Theme.h"
#include "game/core/Localize.h"
#include "game/data/User.h"
#include "game/missions/contents/ContentsLocker.h"
#include "game/ui/popups/Toast.h"

namespace Kel {

namespace {

constexpr int TEXT_MAX_LV = 5;
constexpr int TEXT_NEEDS_LV = 12;

} // namespace

std::string InColor(std::string_view _text, Color _color)
{
    return Format("<color={0}>{1}</color>", _color.ToHex(), _text);
}

std::string InColor(std::string_view _text, std::string_view _themeColor)
{
    // Resolves the theme's name first, then shares the tag format above.
    return InColor(_text, Theme::GetColor(_themeColor));
}

void ToastText(int _textId)
{
    Toast::Instance().Show(Localize::Get(_textId));
}

void ToastMaxLv()
{
    ToastText(TEXT_MAX_LV);
}

bool RequireLv(int _lv)
{
    if (User::GetLv() >= _lv)
        return true;
    // Bypasses ToastText, which passes an id alone, because this text also takes the level.
    Toast::Instance().Show(Localize::Get(TEXT_NEEDS_LV, _lv));
    return false;
}

void RefreshLockers(const Node& _root)
{
    // Searches the children anew on each call, so no list of locks has to be kept.
    for (ContentsLocker* locker : _root.GetComponentsInChildren<ContentsLocker>())
        locker->Refresh();
}

} // namespace Kel
