/*
 * Shows the special move of the current familiar type and sells its next level. OnCreate looks up
 * the row id, which Refresh and ClickLvup rely on. ClickLvup pays, raises the level and saves, and
 * only then redraws and reports.
 */
#include "game/equipment/crew/skills/CrewInfoSpecialPanel.h"

#include "game/core/Global.h"
#include "game/core/Localize.h"
#include "game/core/Util.h"
#include "game/data/Item.h"
#include "game/equipment/crew/Crew.h"
#include "game/equipment/crew/PopupCrewInfo.h"
#include "game/equipment/crew/skills/CrewSpecialMove.h"
#include "game/missions/Mission.h"
#include "game/missions/eMissionType.h"
#include "game/online/telemetry/GameReportMgr.h"

namespace Kel {

KEL_COMPONENT(CrewInfoSpecialPanel)

namespace {

constexpr int TEXT_COOLDOWN = 4022;

} // namespace

void CrewInfoSpecialPanel::OnLoad(const Element&)
{
    OnClick("Lvup", &CrewInfoSpecialPanel::ClickLvup);
}

void CrewInfoSpecialPanel::OnCreate()
{
    ID = Crew::GetBook(PopupCrewInfo::CREW_TYPE).special_table_id;
    m_CrewSkillIcon->Set(true, ID);
    Refresh();
}

void CrewInfoSpecialPanel::Refresh()
{
    const CrewSpecialMove::Book& book = CrewSpecialMove::GetBook(ID);
    m_TextNameLv->Set(Format("{0}\n\n{1} <color=#808080ff>(Max {2})</color>", Localize::Get(book.name_id),
                             Global::GetStrLv(CrewSpecialMove::GetLv(ID)), Global::GetStrLv(book.max_lv)));
    m_TextDetail->Set(CrewSpecialMove::GetDetailDesc(ID));
    m_TextCooldown->Set(Localize::Get(TEXT_COOLDOWN, Format("{0:0.##}", book.cooltime)));

    m_buttonLvup->SetActive(!CrewSpecialMove::IsMaxLv(ID));
    m_max->SetActive(CrewSpecialMove::IsMaxLv(ID));
    const ItemData price = CrewSpecialMove::GetLvupPrice(ID);
    m_GoodsCounter->Set(price.type, price.amount);
}

void CrewInfoSpecialPanel::ClickLvup()
{
    // The price depends on the current level, so it is read before the level rises: the report
    // below must name what was paid, not the cost of the level after it.
    const ItemData price = CrewSpecialMove::GetLvupPrice(ID);
    // The maximum is tested first, so at the top level Item::Check is not reached and nothing is
    // paid.
    if (CrewSpecialMove::IsMaxLv(ID) || !Item::Check("사역마 헌신 강화", price.type, price.amount, true, true))
        return;
    // Crew takes the familiar type here, whereas CrewSpecialMove takes the row id.
    Crew::AddSpecialLv(PopupCrewInfo::CREW_TYPE);
    CrewSpecialMove::Save(true);
    Mission::AddProgress(eMissionType::familiar_special_move_lvup, 1);
    Mission::Save(true);

    Refresh();
    Util::PlayLimitSFX("SFX_UI_ability_levelup");
    GameReportMgr::VMoneyChangeInfos(price, eFlowType::out, eMoneyChangeType::upgrade, "Upgrade_Familiar_Contribution");
}

} // namespace Kel
