#pragma once

#include "engine/core/Color.h"

#include <string>

namespace Kel {

// The texts, sounds and locks that the character's screens share.

class Node;

inline constexpr std::string_view SFX_LEVEL_UP = "SFX_UI_ability_levelup";
inline constexpr std::string_view SFX_EQUIP = "SFX_UI_equip";
inline constexpr std::string_view SFX_PURCHASE = "SFX_UI_024";

/// The text in a <color> tag, for a colour or for the name of one in the theme.
std::string InColor(std::string_view _text, Color _color);
std::string InColor(std::string_view _text, std::string_view _themeColor);

void ToastText(int _textId);
void ToastMaxLv();
/// Whether the player has reached the level; says so if not.
bool RequireLv(int _lv);
/// Refreshes every lock on and below the node.
void RefreshLockers(const Node& _root);

} // namespace Kel
