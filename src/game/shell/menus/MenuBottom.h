#pragma once

#include "game/ui/animation/AnimParticle.h"
#include "game/ui/buttons/UIButtonToggle.h"

namespace Kel {

enum class eMissionType : uint8_t;

/// The tab bar of the game scene. It shows one of six panels, each built when it is first opened, or none, which leaves
/// the battle the whole screen.
class MenuBottom : public OBJ {
public:
    enum class eMenuType : uint8_t { none, character, skill, equip, crew, adventure, shop, max };

    static inline Ref<MenuBottom> Instance;

    Event<eMenuType> MenuChanged;
    eMenuType CurrMenuType = eMenuType::none;

    /// A tab from 0, which closes if it is open. -1 closes any.
    void Click(int _idx);
    void SelectMenu(eMenuType _menuType);
    /// Goes to a tab and its pages, which count from 1; with a main tab of 0 it stays on the page that was open.
    void OpenMenu(eMenuType _menuType, int _mainTab, int _subTab, bool _showGuideNoti);
    /// Fits the battle and the open panel to the screen again.
    void RefreshLayout();

    Node& GetRectTransformEquip() const;
    void PlayAnimGetEquip() { m_AnimParticleEquipGet->Play(); }

private:
    void OnLoad(const Element& _element) override;
    Sequence ProcessWaitForChangePanel(eMenuType _menuType, int _mainTab, int _subTab, bool _showGuideNoti);
    /// Points the guide's hand at the control of the open panel that does the mission (MenuBottom.Guide.cpp).
    void ShowGuideNoti(eMissionType _mission) const;

    Child<Node> m_panels{this, "Panels"};
    Children<UIButtonToggle> m_UIButtonToggles{this, "Menu"};
    Child<AnimParticle> m_AnimParticleEquipGet{this, "EquipGet"};
    /// By menu type.
    std::array<Ref<Node>, static_cast<size_t>(eMenuType::max)> m_groups;
};

} // namespace Kel
