#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/OBJ.h"

namespace Kel {

/// A running offer in the top menu: the piece <crm-icon>.
class CrmIconButton : public OBJ {
public:
    int ID = 0;

    /// 0 hides the icon.
    void Set(int _id);
    /// True when the offer's time is up.
    bool RefreshDuration();

private:
    void OnLoad(const Element& _element) override;
    void OnEnable() override;
    void OnDisable() override;
    void RefreshLocalize() { Set(ID); }

    Child<Image> m_ImageIcon{this, "Icon"};
    Child<Text> m_TextName{this, "Name"};
    Child<Text> m_TextTimer{this, "Timer"};
};

} // namespace Kel
