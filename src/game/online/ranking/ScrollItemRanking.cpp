/*
 * Fills ranking rows. Both Set versions test the rank first and share Fill for the visible parts.
 * Without a rank, a list row disappears, while the player's own row switches to its other status.
 */
#include "game/online/ranking/ScrollItemRanking.h"

#include "game/core/Global.h"
#include "game/core/Localize.h"
#include "game/ui/widgets/ShowOnly.h"

namespace Kel {

KEL_COMPONENT(ScrollItemRanking)
KEL_COMPONENT(ScrollItemRankingMy)

namespace {

constexpr int TEXT_STAGE_SCORE = 55;

std::string GetScoreText(eRankingType _rankingType, const BigInteger& _score)
{
    switch (_rankingType) {
    case eRankingType::player_lv:
        // Clamping comes before ToLong, so a score above INT64_MAX shows as that maximum and a
        // negative one as 0.
        return Global::GetStrLv(std::clamp<BigInteger>(_score, 0, INT64_MAX).ToLong());
    case eRankingType::stage:
        return Localize::Get(TEXT_STAGE_SCORE, _score);
    default:
        return BigInteger::ToString(_score, true, INT64_MAX);
    }
}

} // namespace

void ScrollItemRanking::Set(eRankingType _rankingType, int _id, const Ranking::Data& _data)
{
    ID = _id;
    SetActive(_data.rank > 0);
    if (_data.rank > 0)
        Fill(_rankingType, _id, _data);
}

void ScrollItemRanking::Fill(eRankingType _rankingType, int64_t _badge, const Ranking::Data& _data)
{
    // With four badges, rank 2 gives index 1, the second medal; rank 57 is cut to 4 and gives
    // index 3, the plain badge. The rank must be above 0, which both callers check.
    ShowOnly(m_Rankings, static_cast<int>(std::min<int64_t>(_data.rank, m_Rankings.size())) - 1);
    m_TextRank->Set(std::to_string(_badge));
    m_PortraitCard->Set(_data.playerinfo.portrait_id, _data.playerinfo.photo_frame_id);
    m_TextLv->Set(Global::GetStrLv(_data.playerinfo.lv));
    m_TextNick->SetPlain(_data.nick);
    m_TextScore->Set(GetScoreText(_rankingType, _data.score));
}

void ScrollItemRankingMy::Set(eRankingType _rankingType, int _id, const Ranking::Data& _data)
{
    ID = _id;
    ShowOnly(m_Status, _data.rank > 0 ? 1 : 0);
    if (_data.rank > 0)
        Fill(_rankingType, _data.rank, _data);
}

} // namespace Kel
