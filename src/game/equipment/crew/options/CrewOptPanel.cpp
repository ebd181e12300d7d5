/*
 * Rerolls the unlocked options of the type shown in PopupCrewInfo, with a button that can repeat
 * while held. Each repeat pays, rolls and stores new options through ClickChange. The costly part
 * waits for ClickChangeFinish, which recounts the stat sums, saves and closes the purchase once
 * for the whole run.
 */
#include "game/equipment/crew/options/CrewOptPanel.h"

#include "game/core/Localize.h"
#include "game/core/Util.h"
#include "game/equipment/crew/PopupCrewInfo.h"
#include "game/equipment/crew/options/CrewOpt.h"
#include "game/missions/Mission.h"
#include "game/missions/eMissionType.h"
#include "game/ui/popups/Popup.h"
#include "game/ui/popups/PopupInfo.h"
#include "game/ui/popups/PopupOK.h"

namespace Kel {

KEL_COMPONENT(CrewOptPanel)

namespace {

constexpr int TEXT_NOTICE = 306;
constexpr int TEXT_REROLL = 1040;
constexpr int TEXT_OPTIONS = 4007;
constexpr int TEXT_OPTIONS_HELP = 4027;
constexpr int TEXT_TOP_GRADE = 1200132;

} // namespace

void CrewOptPanel::OnLoad(const Element&)
{
    OnClick("Reroll", &CrewOptPanel::ClickChange);
    OnClick("Help", &CrewOptPanel::ClickInfo);
    m_UIButtonRepeatChange->OnRepeatFinishCallback.Add({this, &CrewOptPanel::ClickChangeFinish});
}

void CrewOptPanel::OnEnable()
{
    // Each row gets a callback to refresh the price, since the price depends on how many slots are
    // open and unlocked.
    for (int slot = 1; slot <= m_rows.size(); ++slot)
        m_rows[slot - 1]->Set(slot, {this, &CrewOptPanel::RefreshChangePrice});
    RefreshChangePrice();
}

void CrewOptPanel::RefreshChangePrice()
{
    const int count = std::ssize(CrewOpt::GetResetableList(PopupCrewInfo::CREW_TYPE));
    // With nothing to reroll the button goes away, and the price set below has no meaning.
    m_UIButtonRepeatChange->SetActive(count > 0);
    m_TextChange->Set(Format("{0} x{1}", Localize::Get(TEXT_REROLL), count));
    m_GoodsCounter->Set(eItemType::chip, std::to_string(CrewOpt::GetResetChip(count)));
}

void CrewOptPanel::ClickChange()
{
    const int type = PopupCrewInfo::CREW_TYPE;
    const std::vector<int> slots = CrewOpt::GetResetableList(type);
    const int price = CrewOpt::GetResetChip(std::ssize(slots));
    // The empty check stands first, so no chips are spent when there is nothing to roll.
    if (slots.empty() || !m_purchase.Spend(price)) {
        // Disabled only until the run finishes; ClickChangeFinish enables it again.
        m_UIButtonRepeatChange->SetEnable(false);
        return;
    }

    bool hasTopGrade = false;
    for (const int slot : slots) {
        const CrewOpt::Option option = CrewOpt::GetRandom();
        CrewOpt::SetOpt(type, slot, option.statType, option.value);
        // Gathered over all slots, so the notice appears once even if several reach the top grade.
        hasTopGrade |= option.rank == CrewOpt::MAX_RANK;
        m_rows[slot - 1]->Refresh(true);
    }
    m_purchase.Keep(CrewOpt::GetSaveBook());
    Mission::AddProgress(eMissionType::familiar_bonus_opt_activate, std::ssize(slots));
    Util::PlayLimitSFX("SFX_UI_024");

    // The next repeat would roll the prize away.
    if (hasTopGrade) {
        m_UIButtonRepeatChange->SetEnable(false);
        Popup::Make<PopupOK>().Show(Localize::Get(TEXT_NOTICE), Localize::Get(TEXT_TOP_GRADE));
    }
}

void CrewOptPanel::ClickChangeFinish()
{
    m_UIButtonRepeatChange->SetEnable(true);
    // A run whose first try was refused has changed nothing, so there is nothing to recount or
    // save.
    if (!m_purchase.HasSpent())
        return;
    // SetOpt leaves the sums alone, so until this line the stats still count the options from
    // before the run.
    CrewOpt::ResetStatValue();
    CrewOpt::Save(true);
    m_purchase.Finish("사역마 보너스 옵션 활성화", "Activate_Familiar_Bonus");
}

void CrewOptPanel::ClickInfo()
{
    Popup::Make<PopupInfo>().Show(Localize::Get(TEXT_OPTIONS), Localize::Get(TEXT_OPTIONS_HELP));
}

} // namespace Kel
