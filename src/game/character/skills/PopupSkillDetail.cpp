/*
 * Shows one skill and sells its next step. Show writes the texts that stay fixed and subscribes to
 * Skill::Opened; Refresh redraws what a purchase or an opening can change, and hands the price and
 * step button of an open skill to RefreshUpgrade. ClickLvup buys through Skill::BuyStep and then
 * calls Refresh itself. ClickMount lends the screen to the slot picker and passes the chosen slot
 * to the callback given to Show.
 */
#include "game/character/skills/PopupSkillDetail.h"

#include "engine/ui/Button.h"
#include "game/character/CharacterScreens.h"
#include "game/character/skills/PopupSkillList.h"
#include "game/character/skills/PopupSkillMountSelect.h"
#include "game/character/skills/Skill.h"
#include "game/core/Global.h"
#include "game/core/Localize.h"
#include "game/core/Util.h"
#include "game/data/Item.h"
#include "game/equipment/gear/Equip.h"
#include "game/ui/popups/PopupOK.h"
#include "game/ui/widgets/ShowOnly.h"

namespace Kel {

KEL_COMPONENT(PopupSkillDetail)

namespace {

constexpr int TEXT_HITS = 2007;
constexpr int TEXT_COOLDOWN = 2008;
constexpr int TEXT_MANA = 2009;
constexpr int TEXT_AVAILABLE_AT_LV = 2016;
constexpr int TEXT_EVOLVED = 2021;
constexpr int TEXT_NEW_CAP = 2022;

// The first rule that fits wins: a cooldown of 7.5 reads "7.5s" even if a hit count is set too,
// and a skill with neither reads "PASSIVE".
std::string DescribeTrigger(const Skill::Book& _book)
{
    if (_book.cooltime > 0)
        return Format("{0} : {1:0.##}s", Localize::Get(TEXT_COOLDOWN), _book.cooltime);
    if (_book.need_atk_cnt > 0)
        return Format("{0} : {1}", Localize::Get(TEXT_HITS), _book.need_atk_cnt);
    return "PASSIVE";
}

} // namespace

void PopupSkillDetail::OnLoad(const Element& _element)
{
    Popup::OnLoad(_element);
    // Whichever step button is showing, the handler is the same, because ClickLvup works out for
    // itself whether a level or a rank is due.
    OnClickEach("Step", {this, [this](int) { ClickLvup(); }});
    OnClick("View", &PopupSkillDetail::ClickView);
    OnClick("Mount", &PopupSkillDetail::ClickMount);
}

void PopupSkillDetail::Show(int _id, Callback<void(int)> _onMount)
{
    Popup::Show(true, nullptr);
    ID = _id;
    m_onMount = std::move(_onMount);

    const Skill::Book& book = Skill::GetBook(ID);
    const auto grade = static_cast<eRank>(book.rank);
    m_TextName->Set(Format("[{0}] {1}", Global::GetRankName(grade), Skill::GetName(ID)));
    m_TextName->SetTextColor(Global::GetRankColor(grade));
    m_TextDesc->SetTextId(book.desc_id);
    m_TextCondition->Set(DescribeTrigger(book));
    m_TextNeedMP->Set(
        Format("{0} : {1}", Localize::Get(TEXT_MANA), book.need_mp > 0 ? std::to_string(book.need_mp) : "-"));

    // ID must be set by now, since Refresh drops an id that differs from it.
    Refresh(ID);
    Skill::Opened().Add({this, &PopupSkillDetail::Refresh});
    m_AnimParticleLvup->Stop();
}

void PopupSkillDetail::Refresh(int _id)
{
    if (_id != ID)
        return;
    m_SkillIcon->Set(ID);
    m_TextDescDetail->Set(Skill::GetDetailDesc(ID));

    const bool isOpen = Skill::IsOpen(ID);
    m_groupUpgrade->SetActive(isOpen);
    m_closedMarker->SetActive(!isOpen);
    m_buttonMount->SetActive(isOpen && Skill::GetSkillType(ID) == eSkillType::passive);
    if (isOpen)
        RefreshUpgrade();
    else
        m_TextOpenLv->Set(Localize::Get(TEXT_AVAILABLE_AT_LV, Skill::GetBook(ID).open_lv));
}

void PopupSkillDetail::RefreshUpgrade()
{
    int weaponId = 0;
    int cnt = 0;
    Skill::GetLvupNeedWeapon(ID, weaponId, cnt);
    // A weapon id of 0 means that there is no card to draw, so the card is hidden and not set.
    m_EquipCardNeedWeapon->SetActive(weaponId > 0);
    if (weaponId > 0)
        m_EquipCardNeedWeapon->Set(weaponId);
    Global::SetStringNeedCount(*m_TextNeedWeapon, Equip::GetCount(weaponId), cnt);
    Global::SetStringNeedCount(*m_TextNeedOpal, Item::Get(eItemType::ruby), Skill::GetLvupNeedOpal(ID));

    // The highest level has a state of its own, but the last rank falls due only there, so that state still buys it.
    const bool isRankup = Skill::IsEnableRankup(ID);
    const eLvupStatus next = isRankup ? eLvupStatus::rank : eLvupStatus::level;
    const eLvupStatus status = Skill::IsMaxLv(ID) ? eLvupStatus::maxLv : next;
    // The status is used as an index, so the "Step" nodes must stand in the order of eLvupStatus:
    // level 0, rank 1, maxLv 2.
    ShowOnly(m_buttonLvupStatus, ToInt(status));
    m_buttonLvupStatus[ToInt(eLvupStatus::maxLv)]->As<Button>().SetInteractable(isRankup);
}

void PopupSkillDetail::ClickLvup()
{
    // Read before the purchase, because buying the rank changes the answer that the sound and the
    // message below depend on.
    const bool isRankup = Skill::IsEnableRankup(ID);
    if (!Skill::BuyStep(ID))
        return;

    Refresh(ID);
    Util::PlayLimitSFX(isRankup ? "SFX_UI_020" : SFX_LEVEL_UP);
    Util::PlayLimitAnimParticle(*m_AnimParticleLvup);
    // At the highest level a rank opens no further levels, so there is no new cap to announce.
    if (isRankup && !Skill::IsMaxLv(ID))
        Popup::Make<PopupOK>().Show(Localize::Get(TEXT_EVOLVED),
                                    Localize::Get(TEXT_NEW_CAP, Skill::GetMaxLvByRank(ID)));
}

void PopupSkillDetail::ClickView()
{
    Popup::Make<PopupSkillList>().Show();
}

void PopupSkillDetail::ClickMount()
{
    // This popup steps out of sight while the slot is chosen, and comes back if none is.
    const auto mount = [this](int _slot) {
        m_onMount(_slot);
        Hide();
    };
    // Only the canvas goes dark: the popup itself must live on, as both callbacks below capture
    // it.
    m_canvas->SetEnabled(false);
    Popup::Make<PopupSkillMountSelect>().Show(ID, {this, mount}, {this, [this] { m_canvas->SetEnabled(true); }});
}

} // namespace Kel
