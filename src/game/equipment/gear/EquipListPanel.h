#pragma once

#include "game/core/OBJ.h"
#include "game/data/Kinds.h"
#include "game/equipment/gear/ScrollItemEquip.h"
#include "game/ui/lists/UIVScroll.h"

namespace Kel {

/// What the weapon and accessory tabs share: the grid of one type's merge chain, and the button that merges it all.
class EquipListPanel : public OBJ {
public:
    Node* GetMergeButton() const { return m_buttonMergeAll; }
    Node* GetRectTransformItemFirst() const;
    /// Scrolls to the best item that is owned but not mounted, and points the guide at it.
    void ShowGuideNotiMount();

protected:
    void OnLoad(const Element& _element) override;
    void OnEnable() override;
    void OnDisable() override;

    virtual eEquipType GetType() const = 0;
    /// The list that shows GetType().
    virtual UIVScrollFixed& GetList() const = 0;
    /// Builds the list the first time, and refreshes it afterwards.
    void InitScrollView();

private:
    void SetRow(ScrollItemEquip& _row);
    void RefreshItems();
    void RefreshItem(int _id);
    void RefreshPair(int _id, int _otherId);
    void ClickItem(int _id);
    void ClickMergeAll();

    Child<Node> m_buttonMergeAll{this, "MergeAll"};
};

} // namespace Kel
