/*
 * Shows the bonus that one rank has in one preset, and toggles its lock on a tap. A rank not yet
 * cleared shows only the condition for earning it, while a cleared one shows its value in the
 * color of its grade. After a tap the row redraws itself and then calls its owner, whose reroll
 * price depends on the locks.
 */
#include "game/character/promotion/ScrollItemPlayerPromotionOpt.h"

#include "game/character/CharacterScreens.h"
#include "game/character/promotion/PlayerPromotion.h"
#include "game/character/promotion/PlayerPromotionOpt.h"
#include "game/core/Global.h"
#include "game/core/Localize.h"
#include "game/core/Util.h"
#include "game/data/Stat.h"
#include "game/ui/widgets/ShowOnly.h"

namespace Kel {

KEL_COMPONENT(ScrollItemPlayerPromotionOpt)

namespace {

constexpr int TEXT_NEEDS_RANK = 1038;
// Matches no child of Lock, so neither mark is shown.
constexpr int NO_MARK = -1;

} // namespace

void ScrollItemPlayerPromotionOpt::OnLoad(const Element&)
{
    OnClick(".", &ScrollItemPlayerPromotionOpt::Click);
}

void ScrollItemPlayerPromotionOpt::Set(int _slot, int _id, Action _onClick)
{
    Slot = _slot;
    ID = _id;
    m_onClick = std::move(_onClick);
    m_RankIcon->Set(ID);
    Refresh(false);
    // Set runs again when another preset is picked, so sparks left from the former one are cut
    // off.
    m_AnimParticle->Stop();
}

void ScrollItemPlayerPromotionOpt::Refresh(bool _reset)
{
    const bool isEarned = PlayerPromotion::IsClear(ID);
    // The flag serves as an index: false picks child 0, true child 1.
    ShowOnly(m_groupStatus, isEarned);
    if (!isEarned) {
        Color color;
        const std::string name = PlayerPromotion::GetName(ID, color);
        m_UnlockCondition->Set(Localize::Get(TEXT_NEEDS_RANK, InColor(name, color)));
        return;
    }

    eStatType statType = eStatType::none;
    int value = 0;
    eRank rank = eRank::none;
    PlayerPromotionOpt::GetOpt(Slot, ID, statType, value, rank);
    // A cleared rank may still lack a bonus; its text is then empty and it has no lock mark.
    const bool isRolled = statType != eStatType::none;
    const bool isLocked = PlayerPromotionOpt::IsLock(Slot, ID);
    m_TextValue->Set(isRolled ? Stat::GetDesc(statType, value) : "");
    m_TextValue->SetTextColor(Global::GetRankColor(rank));
    ShowOnly(m_LockStatus, isRolled ? isLocked : NO_MARK);
    // A locked bonus was left out of the reroll, so only rows that were drawn anew sparkle.
    if (_reset && isRolled && !isLocked)
        Util::PlayLimitAnimParticle(*m_AnimParticle);
}

void ScrollItemPlayerPromotionOpt::Click()
{
    // A bonus never rolled cannot be locked, which also makes a tap on a rank without a record do
    // nothing.
    if (PlayerPromotionOpt::Get(Slot, ID).type == eStatType::none)
        return;
    PlayerPromotionOpt::SetLock(Slot, ID, !PlayerPromotionOpt::IsLock(Slot, ID));
    Refresh(false);
    m_onClick();
}

} // namespace Kel
