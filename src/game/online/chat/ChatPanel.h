#pragma once

#include "engine/ui/InputField.h"
#include "game/missions/contents/ContentsLocker.h"
#include "game/online/chat/ChatScrollRect.h"
#include "game/ui/buttons/UIButtonTab.h"
#include "game/ui/panels/ExpandablePanel.h"

namespace Kel {

/// The chat on the game screen: a bar with the last line, which opens into a tab for each group of channels. Its top
/// edge follows the skill bar.
class ChatPanel : public ExpandablePanel {
public:
    static inline Ref<ChatPanel> Instance;

    /// A panel exists and is open.
    static bool IsOpenMaximum() { return Instance && Instance->m_groupOpen->IsActiveSelf(); }
    /// Shown only while the panel is open, and closes it.
    static void ShowErrorPopup(std::string_view _msg);
    static void ShowToastMsg(std::string_view _msg);

    void AddItem(const ChatMgr::ChatItem& _item);
    /// From the lines that the manager keeps.
    void Refresh();
    void RefreshItem(const std::string& _nickname);

    void SetExpandPanel(bool _b) override;
    void ClickOpenPanel();
    void ClickClose();
    void ClickSend();
    void ClickNotice();
    void ClickBlockList();

private:
    void OnLoad(const Element& _element) override;
    void OnCreate() override;
    void OnStart() override;
    /// Closed, it has no say in where the skill bar stands.
    void OnEnable() override {}

    std::string_view GetGroupName() const;
    ChatScrollRect& GetList() const { return *m_ChatScrollRects[m_UIButtonTab->IDX]; }
    void SetOpen(bool _isOpen);
    void SetLastMsg(const ChatMgr::ChatItem& _item);
    void ClickTab(int _idx);
    void OnValueChanged(const std::string& _text);
    void OnSkillBarMoved(int _position);
    void SetPosBySkillMgrPanel();
    void ShowIndicator();
    Sequence ProcessIndicator();

    Child<Node> m_groupBar{this, "Bar"};
    Child<Node> m_groupOpen{this, "Window"};
    Child<Text> m_TextLastMsg{this, "LastLine"};
    Child<UIButtonTab> m_UIButtonTab{this, "Tabs"};
    Children<ChatScrollRect> m_ChatScrollRects{this, "Page"};
    Child<InputField> m_InputField{this, "Input"};
    Child<Node> m_Indicator{this, "Joining"};
    Child<ContentsLocker> m_ContentsLockerClass{this, "Locker"};
    SequenceHandle m_IndicatorSequence;
    /// The real time before which no message may be sent.
    double m_nextSendTime = 0;
};

} // namespace Kel
