#pragma once

namespace Kel {

/// The three scrolls, to read and to level.
class PopupScrollBuff : public Popup {
public:
    void Show() override;

private:
    void Refresh();

    Children<ScrollItemScrollBuff> m_rows{this, "Scroll"};
};

} // namespace Kel
