/*
 * Sells player levels for experience, where one held press may buy several. ClickLvup pays for a
 * step, raises the level and redraws the panel at once, while ClickLvupFinish does the rest a
 * single time at the end: saving, growth stats, shop and content checks, and reports. m_purchase
 * links the two, holding what the press has spent until ReportLevels closes it. RefreshExp draws
 * from the current level and experience, and also listens for experience changes while the panel
 * is enabled.
 */
#include "game/character/growth/CharacterExpPanel.h"

#include "game/character/CharacterScreens.h"
#include "game/character/growth/PlayerGrowth.h"
#include "game/core/Global.h"
#include "game/core/Localize.h"
#include "game/core/Util.h"
#include "game/data/Item.h"
#include "game/data/User.h"
#include "game/missions/Mission.h"
#include "game/missions/passes/LvPass.h"
#include "game/online/ranking/Ranking.h"
#include "game/online/ranking/RankingExtraData.h"
#include "game/online/telemetry/GameReportMgr.h"
#include "game/summon/store/Shop.h"
#include "game/ui/buttons/UIButtonRepeat.h"

namespace Kel {

KEL_COMPONENT(CharacterExpPanel)

namespace {

using eStatus = UIButtonLvup::eStatus;

constexpr int TEXT_MAX = 6;
constexpr int GAUGE_STEPS = 10000;
constexpr std::string_view REPORT_NAME = "AccountLv";

} // namespace

void CharacterExpPanel::OnLoad(const Element&)
{
    OnClick("LevelUp", &CharacterExpPanel::ClickLvup);
    RectTransformButtonLvup->As<UIButtonRepeat>().OnRepeatFinishCallback.Add(
        {this, &CharacterExpPanel::ClickLvupFinish});
}

void CharacterExpPanel::OnEnable()
{
    for (AnimParticle* particle : m_AnimParticles)
        particle->Stop();
    Item::AddChangedListener(eItemType::exp, {this, &CharacterExpPanel::RefreshExp});
    RefreshExp();
}

void CharacterExpPanel::OnDisable()
{
    Item::RemoveChangedListener(eItemType::exp, {this, &CharacterExpPanel::RefreshExp});
}

void CharacterExpPanel::RefreshExp()
{
    m_TextLv->Set(Global::GetStrLv(User::GetLv()));
    // At the maximum level the method returns before a price for a next level is looked up.
    if (User::IsMaxLv()) {
        m_UIGauge->SetFill(1);
        m_UIGauge->SetText(Localize::Get(TEXT_MAX));
        m_UIButtonLvup->SetStatus(eStatus::max);
        return;
    }

    const BigInteger exp = Item::Get(eItemType::exp);
    const BigInteger needExp = User::GetLvupNeedExp(User::GetLv());
    const bool isEnough = exp >= needExp;
    // The ratio is taken in whole numbers: 50 of 200 gives 50 * 10000 / 200 = 2500, which becomes
    // 0.25. Without the factor the division would give 0 until the price was reached.
    m_UIGauge->SetFill(isEnough ? 1 : static_cast<float>((exp * GAUGE_STEPS / needExp).ToInt()) / GAUGE_STEPS);
    m_UIGauge->SetText(Format("{0} / {1}", exp, needExp));
    m_UIButtonLvup->SetStatus(isEnough ? eStatus::on : eStatus::off);
}

void CharacterExpPanel::ClickLvup()
{
    // The price is read anew at each step, so a held press pays the price of each level it passes.
    if (User::IsMaxLv()) {
        ToastMaxLv();
    } else if (m_purchase.Spend(User::GetLvupNeedExp(User::GetLv()))) {
        // AddLv raises the level and returns the number of stat points to give for it.
        Item::Add("", eItemType::stat_point, User::AddLv());
        m_purchase.Keep(User::GetSaveBook());
        Mission::AddProgress(eMissionType::player_lvup, 1);
        for (AnimParticle* particle : m_AnimParticles)
            Util::PlayLimitAnimParticle(*particle);
        Util::PlayLimitSFX(SFX_LEVEL_UP);
    }
    RefreshExp();
}

void CharacterExpPanel::ClickLvupFinish()
{
    // A press that bought nothing has nothing to save or report.
    if (!m_purchase.HasSpent())
        return;

    User::Save(true);
    // What a growth stat is worth depends on the player's level, so its cached values must be
    // worked out again.
    PlayerGrowth::ResetStatValues();
    Shop::CheckOpenCondition(eShopOpenConditionType::lv_reached, User::GetLv(), true);
    User::CheckContentsByLv(true);
    ReportLevels();
    LvPass::CheckPt();
}

void CharacterExpPanel::ReportLevels()
{
    const int lv = User::GetLv();
    // Count and total are read before Finish closes the purchase. The starting level is worked
    // back from the count: level 13 after 3 steps is reported as 10 to 13.
    const int steps = m_purchase.GetStepCount();
    const BigInteger total = m_purchase.GetTotal();
    Ranking::UploadData(true, eRankingType::player_lv, lv, User::GetRankingExtraData(User::GetWeaponType(true)));
    User::CheckTrackingLv();
    GameReportMgr::SetAccountLevel(lv);
    // The experience spent goes before the levels that it bought.
    m_purchase.Finish("", REPORT_NAME);
    GameReportMgr::ResourceChangeInfos(eObjectType::account, REPORT_NAME, "1", REPORT_NAME, eChangeActType::level,
                                       lv - steps, lv, eResultType::none, eItemType::exp, total);
}

} // namespace Kel
