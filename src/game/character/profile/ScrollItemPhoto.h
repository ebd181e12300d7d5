#pragma once

#include "game/character/appearance/PortraitCard.h"
#include "game/ui/lists/UIScrollItem.h"

namespace Kel {

/// What the cells of the frame list and of the portrait list share.
class ScrollItemPhoto : public UIScrollItem {
public:
    /// The callback is given the id.
    void Set(int _id, bool _isSelected, Callback<void(int)> _onClick);
    void Click() { m_onClick(ID); }

protected:
    virtual void Refresh() = 0;
    /// Answers the tint of the picture.
    Color ShowState(bool _isOpen, bool _isUsed);

private:
    void OnLoad(const Element& _element) override;

    Child<Node> m_selector{this, "Selected"};
    Child<Node> m_GameObjectUsed{this, "Used"};
    Child<Node> m_GameObjectLock{this, "Lock"};
    Callback<void(int)> m_onClick;
};

class ScrollItemPhotoFrame : public ScrollItemPhoto {
    void Refresh() override;

    Child<PhotoFrameIcon> m_PhotoFrameIcon{this, "Picture"};
};

class ScrollItemProfile : public ScrollItemPhoto {
    void Refresh() override;

    Child<PortraitIcon> m_PortraitIcon{this, "Picture"};
};

} // namespace Kel
