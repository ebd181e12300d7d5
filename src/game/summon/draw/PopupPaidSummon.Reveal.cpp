/*
 * Plays the steps of one paid summon, each a coroutine that ProcessUpdate or another step awaits
 * in turn. The results come from m_summon, and the steps apply its hellfire and bonus as they
 * reach them. ProcessReveal leaves its cards in m_GachaItems, where the bonus finds them again.
 * ProcessHellFire serves both the hellfire that follows the cards and the one won as a bonus; it
 * and ProcessBonusBoost raise the flag that blocks leaving.
 */
#include "game/summon/draw/PopupPaidSummon.h"

#include "engine/records/Format.h"
#include "game/core/Util.h"
#include "game/data/User.h"
#include "game/summon/draw/GachaEquipSoulObj.h"

namespace Kel {

namespace {

constexpr int TEXT_HELLFIRE = 2700027;
constexpr float CARD_SPEED = 1.5f;
constexpr float BEAT_SEC = 0.1f;
constexpr float STAR_SEC = 0.6f;
constexpr float HELLFIRE_END_SEC = 1;
constexpr int STAR_STEPS = 3;
constexpr int64_t GOLD_LIMIT = 999'999'999'999'999'999;

struct Announcement {
    const char* sound;
    int textId;
};

/// By eEquipGachaBoostType, from boost on.
constexpr Announcement ANNOUNCEMENTS[] = {{"SFX_UI_GOTCHA_LEVELUP", 2700029}, {"SFX_UI_GOTCHA_BOOST", 2700030},
                                          {"SFX_UI_GOTCHA_BOOST", 2700031},   {"SFX_UI_GOTCHA_BOOST", 2700032},
                                          {"SFX_UI_GOTCHA_GOLD", 2700033},    {"SFX_UI_GOTCHA_HELLFIRE", TEXT_HELLFIRE},
                                          {"SFX_UI_GOTCHA_HELLFIRE", 2700034}};

const char* GetHellfireSound(int _star)
{
    return _star <= 3   ? "SFX_UI_GOTCHA_HELLFIRE"
           : _star == 4 ? "SFX_UI_GOTCHA_HELLFIRE_8"
                        : "SFX_UI_GOTCHA_HELLFIRE_16";
}

} // namespace

void PopupPaidSummon::LightStars(int _count)
{
    for (int i = 0; i < m_Stars.size(); ++i)
        m_Stars[i]->SetActive(i < _count);
}

Sequence PopupPaidSummon::ProcessReveal(std::vector<int> _ids, int _stars)
{
    const int count = static_cast<int>(_ids.size());
    // Each reveal replaces the cards, so after a hellfire this holds those of the last pass, and
    // ProcessBonusBoost upgrades or multiplies them.
    m_GachaItems = m_Cards->Deal<GachaEquipItem>(count);
    co_await Wait::Seconds(BEAT_SEC);

    int lit = 0;
    for (int i = 0; i < count; ++i) {
        Util::PlayLimitSFX("SFX_UI_box_acheive");
        m_GachaItems[i]->Set(_ids[i]);
        co_await m_GachaItems[i]->ShowEnter(CARD_SPEED);
        // The step between stars is a third of the cards, rounded down. With 33 cards and 2 stars
        // it is 11, so the stars light at index 11 and 22; with 11 cards it is 3, and they light
        // at 3 and 6.
        if (lit < _stars && i == (lit + 1) * (count / STAR_STEPS)) {
            LightStars(++lit);
            Util::PlaySFX(Format("SFX_UI_GOTCHA_STAR_{0:D2}", lit));
        }
    }
    co_await GachaEquipItem::ProcessWaitForAll(m_GachaItems);
}

Sequence PopupPaidSummon::ProcessBanner(int _textId, std::string _amount)
{
    m_TextBanner->SetTextId(_textId);
    m_TextBannerAmount->Set(_amount);
    m_Banner->SetActive(true);
    co_await m_Banner->PlayAsync("announce");
}

Sequence PopupPaidSummon::ProcessIgnite()
{
    const EquipGachaBoost::Hellfire hellfire = m_summon.GetHellfire();
    Util::PlaySFX("SFX_UI_GOTCHA_STAR_03");
    // The reveal lit two stars at most; the full number of the hellfire shows only now.
    LightStars(hellfire.star);
    co_await Wait::Seconds(STAR_SEC);

    Util::PlaySFX(GetHellfireSound(hellfire.star));
    const std::string repeats = Format("x{0}", hellfire.repeats);
    co_await ProcessBanner(TEXT_HELLFIRE, repeats);
}

Sequence PopupPaidSummon::ProcessHellFire(int _repeats)
{
    // Blocks ClickBack until ProcessUpdate clears the flag after the bonus step, so leaving stays
    // blocked between this hellfire and the bonus too.
    m_isProcessBoosting = true;
    // One call yields the ids of all the passes, and the loop below shows one list per repeat.
    const std::vector<std::vector<int>> repeats = m_summon.ApplyHellfire(_repeats);
    SetHellfireBurning(true);
    for (int repeat = 0; repeat < _repeats; ++repeat) {
        // The count includes the pass being shown: with 3 repeats the calls are (0, 3), (1, 2) and
        // (2, 1).
        ShowHellFireNum(repeat, _repeats - repeat);
        co_await ProcessReveal(repeats[repeat], 0);
    }
    // No pass has the index -1, so this turns all the pass objects off.
    ShowHellFireNum(-1, 0);
    co_await Wait::Seconds(HELLFIRE_END_SEC);
    SetHellfireBurning(false);
    if (m_Jackpot)
        co_await Wait::Seconds(BEAT_SEC);
}

void PopupPaidSummon::ShowHellFireNum(int _pass, int _left)
{
    if (m_TextHellFireNum)
        m_TextHellFireNum->Set(std::to_string(_left));
    for (int i = 0; i < m_HellFirePasses.size(); ++i)
        m_HellFirePasses[i]->SetActive(i == _pass);
}

Sequence PopupPaidSummon::ProcessGain()
{
    Util::PlaySFX("SFX_UI_GOTCHA_GAIN");
    for (GachaEquipSoulObj* soul : m_Souls->Deal<GachaEquipSoulObj>(m_summon.GetCount()))
        soul->ShowSoulMoveTo(m_Chest->GetNode());
    if (m_Jackpot)
        m_Jackpot->ShowGrowth(m_summon.GetCount());
    // Only the chest's animation is awaited; the sequence does not wait for the souls.
    co_await m_Chest->PlayAsync("gacha_end");
}

Sequence PopupPaidSummon::ProcessBonus()
{
    const eEquipGachaBoostType bonus = m_summon.GetBonus();
    if (bonus == eEquipGachaBoostType::none) {
        m_summon.ApplyNoBonus();
        co_return;
    }

    Util::PlaySFX("SFX_UI_GOTCHA_GOTCHA");
    m_Omen->SetActive(true);
    co_await m_Omen->PlayAsync("bonus");

    std::string amount;
    if (bonus == eEquipGachaBoostType::gold) {
        amount = BigInteger::ToString(m_summon.GetBonusGold(), true, GOLD_LIMIT);
    } else if (bonus == eEquipGachaBoostType::jackpot) {
        // Read before ProcessBonusBoost calls ApplyJackpot, so the banner shows the total as it
        // stood before that call.
        amount = Format("{0:#,#0}", User::Instance().total_jackpot_dia);
        m_Jackpot->ShowPayout();
    }
    // The type none has returned above and the table starts at boost, so boost reads entry 0.
    const Announcement& announcement = ANNOUNCEMENTS[ToInt(bonus) - 1];
    Util::PlaySFX(announcement.sound);
    co_await ProcessBanner(announcement.textId, amount);
    co_await ProcessBonusBoost();
}

Sequence PopupPaidSummon::ProcessBonusBoost()
{
    const eEquipGachaBoostType bonus = m_summon.GetBonus();
    m_isProcessBoosting = true;
    if (bonus == eEquipGachaBoostType::boost) {
        Util::PlaySFX("SFX_UI_BOOST_01");
        for (const PaidSummon::Upgrade& upgrade : m_summon.ApplyBoost())
            m_GachaItems[upgrade.card]->ShowUpgrade(upgrade.steps, CARD_SPEED);
        co_await GachaEquipItem::ProcessWaitForAll(m_GachaItems);
    } else if (bonus == eEquipGachaBoostType::gold) {
        m_summon.ApplyGold();
    } else if (bonus == eEquipGachaBoostType::jackpot) {
        m_summon.ApplyJackpot();
    } else if (bonus == eEquipGachaBoostType::hellfire) {
        // The win here is the extra passes, which ProcessHellFire applies. ProcessIgnite is not
        // run, as ProcessBonus has already shown the banner.
        m_summon.ApplyNoBonus();
        co_await ProcessHellFire(PaidSummon::BONUS_HELLFIRE_REPEATS);
    } else {
        const int multiply = m_summon.ApplyMultiple();
        Util::PlaySFX("SFX_UI_BONUSSLOT");
        // The cards multiply side by side; only the handle of the card started last is kept, and
        // the wait ends with it.
        SequenceHandle last;
        for (GachaEquipItem* card : m_GachaItems)
            last = StartSequence(card->ShowMultiply(multiply));
        co_await last.Join();
    }

    // Without the jackpot a hellfire goes straight on to the next summon.
    if (bonus != eEquipGachaBoostType::hellfire || m_Jackpot)
        co_await Wait::Seconds(BEAT_SEC);
    if (m_Jackpot)
        m_Jackpot->RefreshJackpotDia();
}

} // namespace Kel
