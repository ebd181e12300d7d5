/*
 * Declares a panel with a tab for frames and a tab for portraits, where one preview card and one
 * mount button serve both. Each page has its own selected id, and everything shown is drawn again
 * whenever the panel is enabled.
 */
#pragma once

#include "game/character/appearance/PortraitCard.h"
#include "game/ui/buttons/UIButtonTab.h"
#include "game/ui/lists/UIVScroll.h"
#include "game/ui/panels/UIHScrollableText.h"

namespace Kel {

/// Tries frames and portraits on, and puts them to use.
class PlayerInfoPhotoPanel : public OBJ {
public:
    void ClickPhotoFrame(int _id);
    void ClickProfile(int _id);
    void ClickMount();

private:
    enum class eMountStatus { locked, usable, used };

    void OnLoad(const Element& _element) override;
    void OnCreate() override;
    void OnEnable() override { Refresh(); }
    // Tab 0 is the frame page; any other index counts as the portrait page.
    bool IsFramePage() const { return m_UIButtonTab->IDX == 0; }
    void Refresh();
    void RefreshPhotoFrame();
    void RefreshProfile();
    void RefreshMountButton(bool _isOpen, bool _isUsed);

    Child<PortraitCard> m_PortraitCard{this, "Preview"};
    Child<UIButtonTab> m_UIButtonTab{this, "Pages"};
    Child<Node> m_frameDetails{this, "FrameDetails"};
    Child<Text> m_TextName{this, "SelectedName"};
    Child<UIHScrollableText> m_TextPhotoFrameOwnDesc{this, "OwnStat/Line"};
    Child<UIHScrollableText> m_TextPhotoFrameOpenDesc{this, "Condition/Line"};
    Children<Node> m_MountButtonStatus{this, "Use"};
    Child<UIVScrollFixed> m_frames{this, "Frames"};
    Child<UIVScrollFixed> m_portraits{this, "Portraits"};
    // The two pages keep separate ids, so picking a portrait does not lose the frame that was
    // picked. Both start at 0.
    int m_photoFrameSelectID = 0;
    int m_profileSelectID = 0;
};

} // namespace Kel
