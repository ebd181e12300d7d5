/*
 * Shows the chat as a bar with the last line, or as an open window with tabs, an input field and a
 * joining indicator. The lines come from ChatMgr: AddItem takes a new one, Refresh rereads the
 * selected group's stored list, and RefreshItem redraws one sender's lines. Opening the window or
 * choosing a tab can start a join, which the indicator follows until it succeeds or times out.
 * While the panel is not expanded, its top edge is set from the skill bar's position.
 */
#include "game/online/chat/ChatPanel.h"

#include "game/battle/skills/SkillMgr.h"
#include "game/core/Global.h"
#include "game/core/Localize.h"
#include "game/online/chat/PopupChatBlockList.h"
#include "game/online/notices/PopupNotice.h"
#include "game/online/profiles/Untrusted.h"
#include "game/online/ranking/Ranking.h"
#include "game/shell/menus/MenuBottom.h"
#include "game/ui/popups/PopupOK.h"
#include "game/ui/popups/Toast.h"

namespace Kel {

KEL_COMPONENT(ChatPanel)

namespace {

constexpr int TEXT_ERROR_TITLE = 1200031;
constexpr int TEXT_EMPTY_MESSAGE = 1200070;
constexpr int TEXT_TOO_FAST = 1200083;
constexpr int TEXT_NOBODY_BLOCKED = 1200088;
constexpr int TEXT_CANNOT_CONNECT = 1200096;

constexpr double SEND_INTERVAL = 3;
constexpr double JOIN_TIMEOUT = 60;
constexpr int SKILL_BAR_EXPANDED = 0;

} // namespace

void ChatPanel::OnLoad(const Element&)
{
    OnClick("Bar", &ChatPanel::ClickOpenPanel);
    OnClick("Close", &ChatPanel::ClickClose);
    OnClick("Send", &ChatPanel::ClickSend);
    OnClick("Notices", &ChatPanel::ClickNotice);
    OnClick("Blocked", &ChatPanel::ClickBlockList);
    m_InputField->Changed.Add({this, &ChatPanel::OnValueChanged});
    m_InputField->Submitted.Add({this, [this](const std::string&) { ClickSend(); }});
}

void ChatPanel::OnCreate()
{
    Instance = this;
    // An empty line makes the bar show "..." until a real one arrives.
    SetLastMsg({});
    m_UIButtonTab->Set(0);
    m_UIButtonTab->SetOnClick({this, &ChatPanel::ClickTab});
    // A rank may come without a line: the player's own, read again after a new best stage.
    Ranking::PlayerStageReceived().Add({this, [this](const std::string& _nickname) { RefreshItem(_nickname); }});
}

void ChatPanel::OnStart()
{
    if (SkillMgr::Instance)
        SkillMgr::Instance->PosChanged.Add({this, &ChatPanel::OnSkillBarMoved});
    SetPosBySkillMgrPanel();
}

void ChatPanel::ShowErrorPopup(std::string_view _msg)
{
    if (!IsOpenMaximum())
        return;

    // The wait is stopped along with its indicator, or its timeout could raise a second popup for
    // the same failed join.
    Instance->m_IndicatorSequence.Stop();
    Instance->m_Indicator->SetActive(false);
    const std::string reason = Localize::Get(TEXT_CANNOT_CONNECT);
    // Confirming the popup runs ClickClose, so the window closes with it.
    Popup::Make<PopupOK>().Show(Localize::Get(TEXT_ERROR_TITLE),
                                _msg.empty() ? reason : Format("{0}\n\n{1}", reason, _msg),
                                Action(Instance.Get(), &ChatPanel::ClickClose));
}

void ChatPanel::ShowToastMsg(std::string_view _msg)
{
    // The toast appears at the height of the panel's centre.
    if (Instance)
        Toast::Instance().Show(_msg, Instance->m_RectTransformRoot->GetWorldRect().Center().y);
}

std::string_view ChatPanel::GetGroupName() const
{
    return m_UIButtonTab->IDX == 0 ? ChatMgr::AutoPublicGroupName : ChatMgr::AutoClassGroupName;
}

void ChatPanel::AddItem(const ChatMgr::ChatItem& _item)
{
    // The list is touched only while the window is open, since ClickOpenPanel refills it from the
    // stored lines. The bar's last line is kept up to date either way.
    if (IsOpenMaximum())
        GetList().Add(_item);
    SetLastMsg(_item);
}

void ChatPanel::Refresh()
{
    const std::vector<ChatMgr::ChatItem>& items = ChatMgr::Instance->GetChatItems(GetGroupName());
    if (IsOpenMaximum())
        GetList().Refresh(items);
    // A group without lines leaves the bar's present text in place.
    if (!items.empty())
        SetLastMsg(items.back());
}

void ChatPanel::RefreshItem(const std::string& _nickname)
{
    if (IsOpenMaximum())
        GetList().RefreshItems(_nickname);
}

void ChatPanel::SetLastMsg(const ChatMgr::ChatItem& _item)
{
    m_TextLastMsg->SetPlain(_item.Contents.empty() ? "..."
                                                   : Format("{0} : {1}", ToOneLine(_item.Nickname), _item.Contents));
}

void ChatPanel::SetOpen(bool _isOpen)
{
    m_nextSendTime = 0;
    m_groupBar->SetActive(!_isOpen);
    m_groupOpen->SetActive(_isOpen);
}

void ChatPanel::SetExpandPanel(bool _b)
{
    m_isExpandPanel = _b;
    // Expanded, the top edge goes to a fixed offset. Otherwise the skill bar is told to fold.
    if (_b)
        m_RectTransformRoot->SetOffsetMax({0, -Global::UIPANEL_EXPAND_POS_Y});
    else if (SkillMgr::Instance)
        SkillMgr::Instance->SetExpandPanel(false);
    ExpandPanelListener(_b);
}

void ChatPanel::OnSkillBarMoved(int _position)
{
    // The bar is hidden while the skill bar is expanded and while the chat window is open, so
    // closing the window or folding the skill bar must not show it without checking the other.
    m_groupBar->SetActive(_position != SKILL_BAR_EXPANDED && !IsOpenMaximum());
    if (_position != SKILL_BAR_EXPANDED)
        SetPosBySkillMgrPanel();
}

void ChatPanel::SetPosBySkillMgrPanel()
{
    // The top edge lies one bar height above the skill bar's position: with the skill bar at 300
    // and a bar 60 high, the offset is 360.
    if (SkillMgr::Instance)
        m_RectTransformRoot->SetOffsetMax({0, SkillMgr::Instance->GetAnchoredPosY() + m_groupBar->GetHeight()});
}

void ChatPanel::ClickOpenPanel()
{
    SetOpen(true);
    // Applies the present state again, so that the opened window takes its place without changing
    // whether it is expanded.
    SetExpandPanel(IsExpandPanel());
    // The stored lines are shown at once, before any join has finished.
    Refresh();
    // A channel already joined is kept. Choosing a tab, in contrast, always starts a new join,
    // because the group changes.
    if (!ChatMgr::Instance->ChatJoind())
        ChatMgr::Instance->JoinChannel(GetGroupName());
    ShowIndicator();
    m_ContentsLockerClass->Refresh();
}

void ChatPanel::ClickClose()
{
    m_IndicatorSequence.Stop();
    SetOpen(false);
    if (!MenuBottom::Instance)
        return;
    // The open menu's panel stays as it is: only the bar goes back onto the skill bar.
    if (MenuBottom::Instance->CurrMenuType != MenuBottom::eMenuType::none)
        SetPosBySkillMgrPanel();
    else
        MenuBottom::Instance->Click(-1);
}

void ChatPanel::ClickTab(int)
{
    ChatMgr::Instance->JoinChannel(GetGroupName());
    ShowIndicator();
}

void ChatPanel::ShowIndicator()
{
    // An earlier wait is ended first, so that its older deadline can't report a failure while the
    // new join is still under way.
    m_IndicatorSequence.Stop();
    m_IndicatorSequence = StartSequence(ProcessIndicator());
}

Sequence ChatPanel::ProcessIndicator()
{
    m_Indicator->SetActive(true);
    const double deadline = Clock::RealTime() + JOIN_TIMEOUT;
    // The wait ends on a join or after 60 seconds of real time: begun at 100, it gives up just
    // after 160. This also covers a join that ends without an error of its own, such as when the
    // chat service is closed.
    co_await Wait::Until([deadline] { return ChatMgr::Instance->ChatJoind() || Clock::RealTime() > deadline; });

    m_Indicator->SetActive(false);
    // The state is checked again, since the wait ends in the same way for a success and for a
    // timeout.
    if (!ChatMgr::Instance->ChatJoind())
        ShowErrorPopup({});
}

void ChatPanel::OnValueChanged(const std::string& _text)
{
    m_InputField->SetText(ChatMgr::GetReplaceMsg(_text));
}

void ChatPanel::ClickSend()
{
    const std::string text = m_InputField->GetText();
    if (text.empty())
        return Toast::Instance().Show(Localize::Get(TEXT_EMPTY_MESSAGE));
    // After a message at 10.0 the next is accepted from 13.0 on. A refused message stays in the
    // input field, which is cleared only below.
    if (Clock::RealTime() < m_nextSendTime)
        return Toast::Instance().Show(Localize::Get(TEXT_TOO_FAST));

    m_nextSendTime = Clock::RealTime() + SEND_INTERVAL;
    m_InputField->SetText("");
    ChatMgr::Instance->Chat(text);
}

void ChatPanel::ClickNotice()
{
    PopupNotice::CheckShow(false, nullptr);
}

void ChatPanel::ClickBlockList()
{
    // The list is also empty outside a channel, so the same toast appears then.
    const std::vector<std::string> blocked = ChatMgr::Instance->GetBlockUserList();
    if (blocked.empty())
        Toast::Instance().Show(Localize::Get(TEXT_NOBODY_BLOCKED));
    else
        Popup::Make<PopupChatBlockList>().Show(blocked);
}

} // namespace Kel
