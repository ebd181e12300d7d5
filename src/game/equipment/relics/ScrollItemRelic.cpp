/*
 * Shows one relic in the list and carries out an upgrade attempt. A click spends a piece, rolls
 * the chance, reports and saves the outcome, exchanges leftover pieces if the top level was
 * reached, and redraws the row. The row remembers only the relic's ID; Refresh reads level, chance
 * and pieces from Relic each time.
 */
#include "game/equipment/relics/ScrollItemRelic.h"

#include "engine/ui/Button.h"
#include "game/core/Global.h"
#include "game/core/Localize.h"
#include "game/core/Util.h"
#include "game/equipment/relics/Relic.h"
#include "game/missions/Mission.h"
#include "game/missions/eMissionType.h"
#include "game/online/telemetry/GameReportMgr.h"
#include "game/ui/popups/Toast.h"

namespace Kel {

KEL_COMPONENT(ScrollItemRelic)

namespace {

constexpr int TEXT_MAX_LEVEL = 5;
constexpr int TEXT_CHANCE = 3020;
constexpr int TEXT_NO_PIECE = 3021;
constexpr int TEXT_FAILED = 3022;

// Reads the later level from Relic itself, so call it once the attempt has been applied.
void ReportAttempt(int _id, int _lvBefore, bool _isSuccess)
{
    const std::string code = Format("MagicTools_{0}", _id);
    GameReportMgr::ResourceChangeInfos(eObjectType::item, code, std::to_string(_id), code, eChangeActType::level,
                                       _lvBefore, Relic::GetLv(_id),
                                       _isSuccess ? eResultType::success : eResultType::fail, code, 1);
}

} // namespace

void ScrollItemRelic::OnLoad(const Element&)
{
    OnClick("Lvup", &ScrollItemRelic::ClickLvup);
}

void ScrollItemRelic::Set(int _id)
{
    ID = _id;
    // Level 0 leaves the icon's level blank; the name line shows the level instead.
    m_RelicIcon->Set(_id, 0);
    Refresh();
    m_AnimParticleLvup->Stop();
}

void ScrollItemRelic::Refresh()
{
    const Relic::Book& book = Relic::GetBook(ID);
    m_TextNameLv->Set(Format("{0}   {1}", Localize::Get(book.name_id), Global::GetStrLv(Relic::GetLv(ID))));
    m_TextMaxLv->Set(Format("Max {0}", Global::GetStrLv(book.max_lv)));
    m_TextChance->Set(Localize::Get(TEXT_CHANCE, Relic::GetLvupChance(ID)));
    m_TextDesc->Set(Relic::GetDesc(ID));
    m_TextPieces->Set(Format("{0}/1", Relic::GetCount(ID)));
    m_TextPieces->SetTextColor(Relic::GetCount(ID) > 0 ? "white" : "muted");
    // Greyed without a piece to spend; a tap still says so.
    m_buttonLvup->As<Button>().SetStyle(Relic::GetCount(ID) > 0 ? "primary" : "disabled");
    m_buttonLvup->SetActive(!Relic::IsMaxLv(ID));
    m_max->SetActive(Relic::IsMaxLv(ID));
}

void ScrollItemRelic::ClickLvup()
{
    // The message for the top level wins when the relic also has no pieces.
    if (Relic::IsMaxLv(ID) || Relic::GetCount(ID) <= 0) {
        Toast::Instance().Show(Localize::Get(Relic::IsMaxLv(ID) ? TEXT_MAX_LEVEL : TEXT_NO_PIECE));
        return;
    }

    // Spent before the roll, so a failure costs a piece too.
    Relic::AddCount(ID, -1);
    const int lvBefore = Relic::GetLv(ID);
    const bool isSuccess = Util::IsChance(Relic::GetLvupChance(ID));
    if (isSuccess) {
        Relic::AddLv(ID, 1);
        Mission::AddProgress(eMissionType::relic_lvup, 1);
        Util::PlayLimitSFX("SFX_UI_013");
        Util::PlayLimitAnimParticle(*m_AnimParticleLvup);
    } else {
        Toast::Instance().Show(Localize::Get(TEXT_FAILED));
        Util::PlayLimitSFX("SFX_UI_009");
    }
    ReportAttempt(ID, lvBefore, isSuccess);

    Relic::Save(true);
    Mission::AddProgress(eMissionType::relic_lvup_try, 1);
    Mission::Save(true);
    // A relic going from level 9 to its maximum of 10 with 4 pieces left has those 4 exchanged
    // here, so Refresh must come after this to show 0.
    Relic::CheckExchangeDia();
    Refresh();
}

} // namespace Kel
