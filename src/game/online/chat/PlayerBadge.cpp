/*
 * Fills the badge from two lookups by nickname: the profile gives portrait, frame, promotion icon
 * and level, and the ranking gives the stage rank.
 */
#include "game/online/chat/PlayerBadge.h"

#include "game/core/Global.h"
#include "game/core/Localize.h"
#include "game/online/profiles/NetPlayerInfo.h"
#include "game/online/profiles/Untrusted.h"
#include "game/online/ranking/Ranking.h"

namespace Kel {

KEL_COMPONENT(PlayerBadge)

namespace {

constexpr int TEXT_RANK = 1066;
constexpr int TEXT_UNRANKED = 1200087;
constexpr int64_t LAST_SHOWN_RANK = 10000;

} // namespace

void PlayerBadge::Set(const std::string& _nickname)
{
    const NetPlayerInfo::Data profile = NetPlayerInfo::GetData(_nickname);
    m_PortraitCard->Set(profile.portrait_id, profile.photo_frame_id);
    m_RankIcon->Set(profile.promotion_id);

    const int64_t rank = Ranking::GetRankingPlayerStage(_nickname);
    // Rank 10000 is still shown as a number, while 10001 and anything below 1 get the unranked
    // text, so a rank of 0 never appears.
    const std::string rankText =
        rank >= 1 && rank <= LAST_SHOWN_RANK ? Localize::Get(TEXT_RANK, rank) : Localize::Get(TEXT_UNRANKED);
    m_TextName->SetPlain(Format("{0}/ {1}/ {2}", Global::GetStrLv(profile.lv), rankText, ToOneLine(_nickname)));
}

} // namespace Kel
