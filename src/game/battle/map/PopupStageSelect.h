#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/lists/UIVScroll.h"
#include "game/ui/popups/Popup.h"

namespace Kel {

/// One stage on the map; its ID is the stage.
class ScrollItemStageSelect : public UIScrollItem {
public:
    void Set(int _stage, Callback<void(int)> _onMove);

private:
    void OnLoad(const Element& _element) override;
    bool IsReached() const;
    void ClickMove();

    Child<Text> m_TextName{this, "Name"};
    Child<Text> m_TextGoldInfo{this, "GoldInfo"};
    Child<Text> m_TextDropInfo{this, "DropInfo"};
    Child<Node> m_Locked{this, "Locked"};
    Child<Node> m_Move{this, "Move"};
    Child<Node> m_Here{this, "Here"};
    Callback<void(int)> m_onMove;
};

/// The map: the stages of one area at a time, to go back to any that was reached.
class PopupStageSelect : public Popup {
public:
    /// The callback gets the chosen stage, after the map has closed.
    void Show(Callback<void(int)> _onMove);

private:
    void OnLoad(const Element& _element) override;
    /// The back key sounds as the close button does.
    void ClickBack() override;
    void ClickChapterArrow(int _dir);
    void Refresh();
    void Move(int _stage);

    Child<Image> m_ImageChapter{this, "Picture"};
    Child<Text> m_TextChapter{this, "Area"};
    Children<Node> m_GameObejctArrows{this, "Arrow"};
    Child<UIVScroll> m_UIVScroll{this, "Stages"};
    int m_area = 1;
    Callback<void(int)> m_onMove;
};

} // namespace Kel
