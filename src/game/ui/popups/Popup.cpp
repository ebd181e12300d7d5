/*
 * Runs a popup from creation to its close callback. Build creates and lists it, and Show puts it
 * on top, blocks input through the lock object while it springs open, and then calls OnShow.
 * ClickBack and Confirm lead to Hide and HideFinish, which either keeps or destroys the node. Both
 * ways reach CloseEvent, directly or through OnDestroy.
 */
#include "game/ui/popups/Popup.h"

#include "engine/core/Element.h"
#include "engine/scene/Layout.h"
#include "game/core/MobileUtil.h"
#include "game/core/Util.h"

namespace Kel {

KEL_COMPONENT(Popup)

namespace {

constexpr float OPENING_SCALE = 0.75f;
constexpr float PEAK_SCALE = 1.1f;
constexpr float CLOSED_SCALE = 0.5f;
/// Counted in frames, so that a popup also springs open while the game is paused.
constexpr int FRAMES_PER_LEG = 3;

} // namespace

Node& Popup::Build(std::string_view _name)
{
    Node& node = Layout::Instantiate("Popup/" + std::string(_name));
    node.As<Popup>().Enlist();
    return node;
}

void Popup::Enlist()
{
    // Drops dead entries and this popup's own, so it is listed once and moves to the end when
    // shown again.
    std::erase_if(m_listPopup, [this](const Popup* _popup) { return !_popup || _popup == this; });
    m_listPopup.emplace_back(this);
}

std::vector<Popup*> Popup::GetShowing()
{
    std::vector<Popup*> showing;
    for (Popup* popup : m_listPopup)
        if (popup && popup->IsActive())
            showing.push_back(popup);
    return showing;
}

void Popup::OnLoad(const Element& _element)
{
    m_type = _element.GetBool("keep") ? eType::dont_destroy : eType::destroy;
    SoundName = _element.GetString("sound", SoundName);
}

void Popup::OnDestroy()
{
    // On quitting, no close callback runs into a scene that is being torn down.
    if (Scene::IsQuitting())
        return;
    // A popup that is not kept reports its closing here, so it also does when something else
    // destroys it.
    CloseEvent();
    MobileUtil::GC();
}

void Popup::Show(bool _ani, Action _onClose)
{
    m_isReady = false;
    MobileUtil::Instance().PushBackKeyEvent(BackKeyHandler());
    Enlist();

    m_canvasOrder = BASE_CANVAS_ORDER;
    for (const Popup* other : GetShowing())
        if (other != this)
            m_canvasOrder = std::max(m_canvasOrder, other->m_canvas->GetOrder());
    // One above the highest other popup: with others at 10 and 12 it gets 13. Skipping itself
    // keeps a popup that is shown twice from climbing over its own order.
    m_canvas->SetOrder(++m_canvasOrder);
    GetNode().SetAsLastSibling();
    SetActive(true);

    m_onClose = std::move(_onClose);
    // Must be set before InitShow, as ProcessShow reads it to choose between springing and
    // appearing at once.
    IsEnableAnimating = _ani;
    InitShow();
    if (!SoundName.empty())
        Util::PlaySFX(SoundName);
}

void Popup::InitShow()
{
    StartSequence(ProcessShow());
}

Sequence Popup::ProcessShow()
{
    if (IsEnableAnimating) {
        co_await ProcessScale(OPENING_SCALE, PEAK_SCALE);
        co_await ProcessScale(PEAK_SCALE, 1);
    }
    // Until this, ClickBack does nothing, so the opening cannot be interrupted by it.
    m_lockObj->SetActive(false);
    m_panel->SetScale(1);
    OnShow();
    // OnShow may already have closed the popup, which must then not count as ready.
    m_isReady = IsActive();
}

Sequence Popup::ProcessHide()
{
    co_await ProcessScale(1, PEAK_SCALE);
    co_await ProcessScale(PEAK_SCALE, CLOSED_SCALE);
    HideFinish();
}

Sequence Popup::ProcessScale(float _from, float _to)
{
    m_panel->SetScale(_from);
    for (int frame = 1; frame <= FRAMES_PER_LEG; ++frame) {
        co_await Wait::Frame();
        // Reaches _to exactly on the last frame: from 0.75 to 1.1 the steps are about 0.87, 0.98
        // and 1.1.
        m_panel->SetScale(Lerp(_from, _to, static_cast<float>(frame) / FRAMES_PER_LEG));
    }
}

void Popup::ClickBack()
{
    if (m_lockObj->IsActiveSelf())
        return;
    // Locks at once, so a second press during the closing is ignored.
    m_lockObj->SetActive(true);
    StopAllSequences();
    Hide();
}

void Popup::Hide()
{
    IsEnableAnimating = false;
    Hide(false);
}

void Popup::Hide(bool _ani)
{
    m_lockObj->SetActive(true);
    if (_ani)
        StartSequence(ProcessHide());
    else
        HideFinish();
}

void Popup::Confirm(Action _action)
{
    // Replaces the callback given to Show, which then does not run; it has to be in place before
    // Hide triggers CloseEvent.
    m_onClose = std::move(_action);
    Hide();
}

void Popup::HideFinish()
{
    // Inactive before CloseEvent, so the callback no longer finds this popup in GetShowing.
    SetActive(false);
    m_isReady = false;
    // A kept popup is not destroyed, so OnDestroy cannot report its closing and it is done here.
    if (m_type == eType::dont_destroy)
        CloseEvent();
    else
        GetNode().Destroy();
}

void Popup::CloseEvent()
{
    MobileUtil::PopBackKeyEvent(BackKeyHandler());
    // Taken out first: the callback may show a kept popup again, with a new callback.
    std::exchange(m_onClose, nullptr)();
}

} // namespace Kel
