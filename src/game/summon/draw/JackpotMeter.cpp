/*
 * Shows the jackpot pot and the player's diamonds, either at once or as a half-second count. It
 * only reads the stored values, so growth must be shown after the pot has grown and a payout
 * before it is granted.
 */
#include "game/summon/draw/JackpotMeter.h"

#include "engine/records/Format.h"
#include "game/data/Item.h"
#include "game/data/User.h"

namespace Kel {

KEL_COMPONENT(JackpotMeter)

namespace {

constexpr float COUNT_SEC = 0.5f;
constexpr int64_t DIA_LIMIT = 999'999'999;

} // namespace

void JackpotMeter::RefreshJackpotDia()
{
    StopAllSequences();
    ShowAmounts(User::Instance().total_jackpot_dia, Item::Get(eItemType::dia));
}

void JackpotMeter::ShowGrowth(int _added)
{
    const int pot = User::Instance().total_jackpot_dia;
    m_AnimParticleJackpotDiaUp->Play();
    // A pot of 1010 after adding 10 counts from 1000.
    StartSequence(ProcessCount(pot - _added, pot));
}

void JackpotMeter::ShowPayout()
{
    StopAllSequences();
    StartSequence(ProcessCount(User::Instance().total_jackpot_dia, 0));
}

void JackpotMeter::ShowAmounts(int _pot, const BigInteger& _dia)
{
    m_Pot->SetText(Format("{0:#,#0}", _pot));
    m_Dia->SetText(BigInteger::ToString(_dia, true, DIA_LIMIT));
}

Sequence JackpotMeter::ProcessCount(int _from, int _to)
{
    // Read once, so a grant during the count isn't added to the display twice.
    const BigInteger dia = Item::Get(eItemType::dia);
    for (float time = 0;; time += Clock::DeltaTime()) {
        const int pot = static_cast<int>(std::lrint(Lerp<float>(_from, _to, time / COUNT_SEC)));
        // A pot falling from 5000 to 2000 shows 3000 more diamonds; a growing pot leaves them
        // unchanged.
        ShowAmounts(pot, dia + std::max(_from - pot, 0));
        if (time >= COUNT_SEC)
            co_return;
        co_await Wait::Frame();
    }
}

} // namespace Kel
