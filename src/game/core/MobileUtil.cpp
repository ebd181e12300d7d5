/*
 * Reacts to keys and scene changes through events hooked up once, in OnSetUp. Back-key handlers
 * form a stack of which only the top one runs. Each scene change refits the drag threshold, and
 * each unload starts a clean-up pass that replaces a running one.
 */
#include "game/core/MobileUtil.h"

#include "engine/draw/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Input.h"

namespace Kel {

KEL_COMPONENT(MobileUtil)

void MobileUtil::OnSetUp()
{
    Input::KeyPressed().Add({this, &MobileUtil::OnKey});
    Scene::Changed().Add({this, &MobileUtil::OnSceneChanged});
    Scene::Unloaded().Add({this, [this] { StartGC(); }});
}

void MobileUtil::GC()
{
    if (MobileUtil* util = Existing())
        util->StartGC();
}

SequenceHandle MobileUtil::StartGC()
{
    m_gc.Stop();
    return m_gc = StartSequence(ProcessGC());
}

Sequence MobileUtil::ProcessGC()
{
    // What a destroyed node held goes with the end of its frame.
    co_await Wait::Frame();
    Sprite::LetGoUnused();
}

int MobileUtil::ScaleDragThreshold(int _threshold, float _dpi)
{
    const double scaled = static_cast<double>(_dpi) * _threshold / Screen::BASE_DPI;
    // At twice BASE_DPI a threshold of 10 becomes 20; at half of it, it stays 10.
    return std::max(_threshold, static_cast<int>(std::nearbyint(scaled)));
}

void MobileUtil::OnSceneChanged()
{
    // Scaled from the engine's own value, so that every new scene does not scale it once more.
    const int scaled = ScaleDragThreshold(Input::BASE_DRAG_THRESHOLD, Screen::Dpi());
    // Only ever raises the threshold, so a larger one already set survives.
    Input::SetDragThreshold(std::max(Input::DragThreshold(), scaled));
}

void MobileUtil::PushBackKeyEvent(Action _callback)
{
    // Keeps each handler in the list once, so a single pop removes it entirely.
    std::erase(m_backKeyCallback, _callback);
    m_backKeyCallback.push_back(std::move(_callback));
}

void MobileUtil::PopBackKeyEvent(const Action& _callback)
{
    // Uses Existing so that a late pop does not create the manager anew.
    if (MobileUtil* util = Existing())
        std::erase(util->m_backKeyCallback, _callback);
}

void MobileUtil::OnKey(eKey _key)
{
    // Empty callbacks go first, so the top entry can be called.
    std::erase_if(m_backKeyCallback, [](const Action& _callback) { return !_callback; });
    if (_key == eKey::back && !m_backKeyCallback.empty())
        m_backKeyCallback.back()();
}

} // namespace Kel
