#pragma once

namespace Kel {

/// The member tab of the familiar popup, where the player picks who fights for the type.
class CrewCostumePanel : public OBJ {
    void OnCreate() override;
    void SetRow(ScrollItemCrewCostume& _row);
    void OnMount(int _id);

    Child<UIVScroll> m_UIVScroll{this, "List"};
};

} // namespace Kel
