/*
 * Declares a popup for gained skills and the row it repeats for each one.
 */
#pragma once

#include "game/character/skills/SkillIcon.h"
#include "game/ui/lists/UIVScroll.h"
#include "game/ui/popups/Popup.h"

namespace Kel {

class ScrollItemSkillGet : public UIScrollItem {
public:
    void Set(int _id);

private:
    Child<SkillIcon> m_SkillIcon{this, "Skill"};
    Child<Text> m_TextName{this, "Name"};
};

/// Shows skills that the player has just gained.
class PopupSkillGet : public Popup {
public:
    // Wraps the id in a list of one, so both overloads take the same path.
    void Show(int _id, Action _onClose) { Show(std::vector{_id}, std::move(_onClose)); }
    void Show(const std::vector<int>& _ids, Action _onClose);

private:
    void OnShow() override;
    // Switches all rows together.
    void SetRowsShown(bool _isShown);

    Child<UIVScrollFixed> m_UIVScroll{this, "Skills"};
};

} // namespace Kel
