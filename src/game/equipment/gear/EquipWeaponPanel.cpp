/*
 * Runs the weapon lists and the mastery display, both of which follow the selected tab through
 * GetType. A tab click goes to Refresh, which redraws the mastery and rebuilds the list. While the
 * panel is enabled it also listens for mastery experience and language changes. Levelling the
 * mastery checks the experience, saves, and then redraws.
 */
#include "game/equipment/gear/EquipWeaponPanel.h"

#include "engine/ui/Button.h"
#include "game/character/growth/WeaponMastery.h"
#include "game/core/BigInteger.h"
#include "game/core/Localize.h"
#include "game/core/Util.h"
#include "game/data/Stat.h"
#include "game/data/User.h"
#include "game/missions/Mission.h"
#include "game/missions/eMissionType.h"
#include "game/ui/popups/Popup.h"
#include "game/ui/popups/PopupInfo.h"
#include "game/ui/popups/Toast.h"

namespace Kel {

KEL_COMPONENT(EquipWeaponPanel)

namespace {

constexpr int TEXT_MAX = 6;
constexpr int TEXT_MASTERY = 3033;
constexpr int TEXT_MASTERY_HELP = 3034;
constexpr int TEXT_MASTERY_LEVEL = 3035;
constexpr int TEXT_MASTERY_SHORT = 3036;

} // namespace

void EquipWeaponPanel::OnLoad(const Element& _element)
{
    EquipListPanel::OnLoad(_element);
    OnClick("MasteryLvup", &EquipWeaponPanel::ClickMasteryLvup);
    OnClick("MasteryInfo", &EquipWeaponPanel::ClickMasteryInfo);
}

void EquipWeaponPanel::OnCreate()
{
    // Types count from 1 and tabs from 0, so claw, type 2, opens tab 1. The tab is set before the
    // handler is attached, so this first choice cannot call Refresh.
    m_UIButtonTab->Set(ToInt(User::GetWeaponType(true)) - 1);
    m_UIButtonTab->SetOnClick({this, &EquipWeaponPanel::Refresh});
}

void EquipWeaponPanel::OnEnable()
{
    EquipListPanel::OnEnable();
    // Changes that came while the panel was disabled were not heard, so the mastery is redrawn
    // before listening again.
    RefreshMastery();
    for (ContentsLocker* locker : m_ContentsLockers)
        locker->Refresh();
    m_AnimParticleMasteryLvup->Stop();
    WeaponMastery::ExpChanged().Add({this, &EquipWeaponPanel::RefreshMasteryGauge});
    Localize::Changed().Add({this, &EquipWeaponPanel::RefreshMastery});
}

void EquipWeaponPanel::OnDisable()
{
    EquipListPanel::OnDisable();
    // Undoes what OnEnable added. Without it, each time the panel is reopened another set of
    // handlers would be added.
    WeaponMastery::ExpChanged().RemoveAll(this);
    Localize::Changed().RemoveAll(this);
}

void EquipWeaponPanel::Refresh(int)
{
    RefreshMastery();
    InitScrollView();
}

void EquipWeaponPanel::RefreshMastery()
{
    m_TextMasteryLv->Set(Localize::Get(TEXT_MASTERY_LEVEL, WeaponMastery::GetLv(GetType())));
    RefreshMasteryGauge(GetType());
}

// Serves both as a part of RefreshMastery and as the listener for experience, which can report a
// weapon type other than the one on show. Such a report is ignored, or it would overwrite the
// gauge with another weapon's numbers.
void EquipWeaponPanel::RefreshMasteryGauge(eEquipType _type)
{
    if (_type != GetType())
        return;
    m_TextMasteryStat->Set(Format("{0} +{1}%", Stat::GetName(WeaponMastery::GetBook(_type).statType),
                                  Stat::ToString(WeaponMastery::GetValue(_type), Stat::BASE_MULTIPLY_UNIT)));

    const bool isMax = WeaponMastery::IsMaxLv(_type);
    m_masteryLvup->SetActive(!isMax);
    m_masteryMax->SetActive(isMax);
    // At the highest level there is no next requirement to compare with, so the gauge is shown
    // full and the function ends before asking for one.
    if (isMax) {
        m_UIGaugeMastery->SetFill(1);
        m_UIGaugeMastery->SetText(Localize::Get(TEXT_MAX));
        return;
    }
    const BigInteger exp = WeaponMastery::GetExp(_type);
    const BigInteger need = WeaponMastery::GetNeedExp(_type, WeaponMastery::GetLv(_type));
    // The percentage is scaled to the gauge's range of 0 to 1: 30 of 120 is 25 percent, which
    // fills 0.25.
    m_UIGaugeMastery->SetFill(BigInteger::CalcPercentage(exp, need) * 0.01f);
    m_UIGaugeMastery->SetText(Format("{0}/{1}", exp, need));
    // Green only once the gauge is full; before that a tap says what is missing.
    m_masteryLvup->As<Button>().SetStyle(exp >= need ? "primary" : "disabled");
}

void EquipWeaponPanel::ClickMasteryLvup()
{
    const eEquipType type = GetType();
    // The button can be tapped before the gauge is full, so the experience is checked here. The
    // highest level is not checked, because RefreshMasteryGauge hides the button there.
    if (WeaponMastery::GetExp(type) < WeaponMastery::GetNeedExp(type, WeaponMastery::GetLv(type))) {
        Toast::Instance().Show(Localize::Get(TEXT_MASTERY_SHORT));
        return;
    }
    WeaponMastery::AddLv(type);
    WeaponMastery::Save(true);
    Mission::AddProgress(eMissionType::weapon_mastery_lvup, 1);
    Mission::Save(true);
    RefreshMastery();
    Util::PlayLimitAnimParticle(*m_AnimParticleMasteryLvup);
    Util::PlayLimitSFX("SFX_UI_character_levelup");
}

void EquipWeaponPanel::ClickMasteryInfo()
{
    Popup::Make<PopupInfo>().Show(Localize::Get(TEXT_MASTERY), Localize::Get(TEXT_MASTERY_HELP));
}

} // namespace Kel
