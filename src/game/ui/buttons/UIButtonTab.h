#pragma once

#include "game/core/OBJ.h"

namespace Kel {

/// A bar of the buttons "Tab", each with an "On" and an "Off" look. The selected one cannot be pressed again.
class UIButtonTab : public OBJ {
public:
    /// The selected tab; outside the bar, none is.
    int IDX = 0;

    /// Selects, and calls back. A derived bar goes on only when its base answers true.
    virtual bool Set(int _idx);
    /// The callback runs at once, for the first tab.
    void Set(int _idx, Callback<void(int)> _onClick);
    /// Selects without calling back.
    void SetWithoutNotify(int _idx);
    void SetOnClick(Callback<void(int)> _onClick) { m_onClick = std::move(_onClick); }

    void Click(int _idx) { Set(_idx); }
    /// Selects the next tab, going round.
    void Click() { Set(IDX + 1 < m_tabs.size() ? IDX + 1 : 0); }

    int GetCount() const { return m_tabs.size(); }
    Node& GetTab(int _idx) const { return *m_tabs[_idx]; }

protected:
    void OnLoad(const Element& _element) override;

    Children<Node> m_tabs{this, "Tab"};

private:
    Node& FindPage(const std::string& _name) const;

    std::vector<std::string> m_pageNames;
    Callback<void(int)> m_onClick;
};

/// A bar of overlapping tabs, placed by their anchors, of which the selected one is drawn on top.
class UIButtonTabEx : public UIButtonTab {
public:
    using UIButtonTab::Set;
    bool Set(int _idx) override;
};

} // namespace Kel
