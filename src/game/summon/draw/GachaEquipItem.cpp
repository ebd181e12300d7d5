/*
 * Plays the show of a single summon card: its entry, its rise through better pieces and its
 * multiplier. Set prepares the card, and Play starts a clip whose end is noted in m_isAnimFinish,
 * the flag that the sequences wait on. ShowEnter may return while its clip still runs, so
 * ProcessWaitForAll is what tells that a whole set of cards has come to rest.
 */
#include "game/summon/draw/GachaEquipItem.h"

#include "engine/records/Format.h"
#include "game/core/Global.h"
#include "game/core/Util.h"
#include "game/equipment/gear/Equip.h"

namespace Kel {

KEL_COMPONENT(GachaEquipItem)

namespace {

/// Seconds, by rank.
constexpr std::array GRADE_PARTICLE_ENTER_SHOW_TIME{0.0f, 0.25f, 0.25f, 0.25f, 0.75f, 1.25f, 2.0f, 2.0f, 0.0f};
constexpr float MULTIPLY_SEC = 0.6f;
constexpr int HERO = ToInt(eRank::hero);

/// 0 below hero, then 1, 2, and 3 from mythic on.
int GetTier(int _rank)
{
    return std::clamp(_rank - HERO + 1, 0, 3);
}

} // namespace

void GachaEquipItem::OnLoad(const Element&)
{
    // Whatever event the animator fires counts as the end of the clip; its arguments are not
    // looked at.
    m_Animator->Fired.Add({this, [this](std::string_view, std::string_view) { m_isAnimFinish = true; }});
}

void GachaEquipItem::Set(int _id)
{
    ID = _id;
    IsUpgradeProcessing = false;
    m_EquipCard->Set(_id);
    m_Burst->SetActive(false);
    m_Aura->SetActive(false);
    m_TextMultiply->SetActive(false);
}

void GachaEquipItem::Play(std::string_view _clip, float _spd)
{
    // Cleared before the clip starts, or a wait that follows would pass on the end of the previous
    // clip.
    m_isAnimFinish = false;
    m_Animator->Speed = _spd;
    m_Animator->Play(_clip);
}

void GachaEquipItem::ShowGrade(int _rank)
{
    const Color color = Global::GetRankColor(static_cast<eRank>(_rank));
    m_Burst->SetActive(false);
    m_Burst->SetEffect(Format("summon-burst-{0}", GetTier(_rank)));
    m_Burst->SetColor(color);
    m_Burst->SetActive(true);
    m_Aura->SetColor(color);
    m_Aura->SetActive(_rank >= HERO);
}

Sequence GachaEquipItem::ShowEnter(float _spd)
{
    constexpr const char* FANFARES[] = {"SFX_UI_GOTCHA_A", "SFX_UI_GOTCHA_B", "SFX_UI_GOTCHA_C"};
    const int rank = Equip::GetBook(ID).rank;
    SetActive(true);
    if (rank >= HERO) {
        // The tier is at least 1 from hero on, so the index runs from 0 to 2.
        Util::PlayLimitSFX(FANFARES[GetTier(rank) - 1]);
        GetNode().SetAsLastSibling();
    }
    Play(Format("grade_{0}", GetTier(rank)), _spd);
    ShowGrade(rank);
    // A point in real time, not a duration. A rank outside the table throws here: it has entries
    // for 0 to 8, and rank 5, for one, holds the card for 1.25 seconds.
    m_exitShowTime = Clock::RealTime() + GRADE_PARTICLE_ENTER_SHOW_TIME.at(rank);

    // Only cards above hero make the caller wait for the clip. The others give way after a short
    // pause and finish on their own.
    if (rank > HERO)
        co_await Wait::Until([this] { return m_isAnimFinish; });
    else
        co_await Wait::Seconds(FRAME_DELTA_TIME_FOR_SCALE());
}

bool GachaEquipItem::IsAnimFinish() const
{
    return m_isAnimFinish && Clock::RealTime() >= m_exitShowTime;
}

Sequence GachaEquipItem::ProcessWaitForAll(Cards _cards)
{
    const auto isDone = [](const GachaEquipItem* _card) {
        return _card->IsAnimFinish() && !_card->IsUpgradeProcessing;
    };
    // The condition refers to the sequence's own copy of the list, so the caller's may go away
    // meanwhile. An empty list passes at once.
    co_await Wait::Until([&] { return std::all_of(_cards.begin(), _cards.end(), isDone); });
}

void GachaEquipItem::ShowUpgrade(std::vector<int> _ids, float _spd)
{
    // Ends a running upgrade first, so that two of them don't drive the same animator and flag.
    StopAllSequences();
    StartSequence(ProcessShowUpgrade(std::move(_ids), _spd));
}

Sequence GachaEquipItem::ProcessShowUpgrade(std::vector<int> _ids, float _spd)
{
    constexpr const char* CHIMES[] = {"SFX_UI_BOOST_02", "SFX_UI_BOOST_03", "SFX_UI_BOOST_04", "SFX_UI_BOOST_05"};
    // Between two steps m_isAnimFinish is true for a moment. This flag stays set over all of them,
    // so ProcessWaitForAll doesn't take the card for finished.
    IsUpgradeProcessing = true;
    GetNode().SetAsLastSibling();
    Play("upgrade_start", _spd);
    co_await Wait::Until([this] { return m_isAnimFinish; });

    for (const int id : _ids) {
        const int rank = Equip::GetBook(id).rank;
        GetNode().SetAsLastSibling();
        m_EquipCard->Set(id);
        // Tiers 0 to 3 match the four chimes.
        Util::PlayLimitSFX(CHIMES[GetTier(rank)]);
        Play("upgrade", _spd);
        ShowGrade(rank);
        co_await Wait::Until([this] { return m_isAnimFinish; });
    }
    IsUpgradeProcessing = false;
}

Sequence GachaEquipItem::ShowMultiply(int _a)
{
    m_TextMultiply->Set(Format("x{0}", _a));
    m_TextMultiply->SetActive(true);
    // The text stays on after the wait; the next Set hides it.
    co_await Wait::Seconds(MULTIPLY_SEC);
}

} // namespace Kel
