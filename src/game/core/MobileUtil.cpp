#include "game/core/MobileUtil.h"

#include "engine/ui/Input.h"

namespace Kel {

KEL_COMPONENT(MobileUtil)

void MobileUtil::OnSetUp()
{
    Input::KeyPressed().Add({this, &MobileUtil::OnKey});
}

void MobileUtil::PushBackKeyEvent(Action _callback)
{
    std::erase(m_backKeyCallback, _callback);
    m_backKeyCallback.push_back(std::move(_callback));
}

void MobileUtil::PopBackKeyEvent(const Action& _callback)
{
    if (MobileUtil* util = Existing())
        std::erase(util->m_backKeyCallback, _callback);
}

void MobileUtil::OnKey(eKey _key)
{
    std::erase_if(m_backKeyCallback, [](const Action& _callback) { return !_callback; });
    if (_key == eKey::back && !m_backKeyCallback.empty())
        m_backKeyCallback.back()();
}

} // namespace Kel
