#pragma once

#include "engine/ui/Text.h"
#include "game/core/OBJ.h"
#include "game/missions/contents/eContentsType.h"

namespace Kel {

/// Covers a control while its content is closed, and says on a tap what is missing: <locker content="training"/>.
///
/// It hides itself when the content opens. A hidden one hears nothing, so a screen refreshes its lockers when shown.
class ContentsLocker : public OBJ {
public:
    /// For a locker in a list row, whose content the layout cannot know.
    void Set(eContentsType _contentsType);
    void Refresh();
    void Click();

protected:
    void OnLoad(const Element& _element) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Child<Text> m_Text{this, "Caption", OPTIONAL};
    eContentsType m_eContentsType = eContentsType::none;
};

} // namespace Kel
