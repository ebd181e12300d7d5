/*
 * Runs the paid summon screen: the buttons, the payment, and the loop that resolves a summon and
 * plays its steps. Show and ClickGacha both start ProcessUpdate, and its handle m_run keeps a
 * click from starting a second run beside it. m_summon holds the current result, which OnDisable
 * or OnQuit settles if the screen goes away early. While m_isProcessBoosting is set, ClickBack
 * does nothing.
 */
#include "game/summon/draw/PopupPaidSummon.h"

#include "game/battle/hud/GameTouchMgr.h"
#include "game/core/Localize.h"
#include "game/core/SndMgr.h"
#include "game/data/User.h"
#include "game/missions/Mission.h"
#include "game/summon/SummonReport.h"

namespace Kel {

KEL_COMPONENT(PopupGachaEquipJackpot)
KEL_COMPONENT(PopupGachaEquipNew)

namespace {

constexpr int TEXT_SUMMON_LV = 6013;
constexpr int TEXT_SUMMON_CNT = 6014;
constexpr int TEXT_ODDS_LV = 1510022;
/// More stars than these are a hellfire.
constexpr int MAX_TEASING_STARS = 2;

} // namespace

void PopupPaidSummon::OnLoad(const Element& _element)
{
    Popup::OnLoad(_element);
    OnClick("Summon11", {this, [this] { ClickGacha(Summon::MULTI_CNT); }});
    OnClick("Summon33", {this, [this] { ClickGacha(Summon::GRAND_CNT); }});
}

void PopupPaidSummon::OnDisable()
{
    Popup::OnDisable();
    // While the game quits, settling is left to OnQuit.
    if (Scene::IsQuitting())
        return;
    // However the screen closes, the summon that was paid for is granted whole.
    m_summon.Settle();
    // If the screen closes in the middle of a hellfire, the looping sound is stopped and the music
    // gets its volume back here.
    if (m_Hellfire->IsActiveSelf())
        SetHellfireBurning(false);
}

void PopupPaidSummon::OnQuit()
{
    Popup::OnQuit();
    m_summon.Settle();
}

void PopupPaidSummon::Show(eSummonGroup _summonGroup, std::vector<eEquipType> _equipTypes, int _cnt, Action _onFinish,
                           Action _onClose)
{
    Popup::Show(false, std::move(_onClose));
    m_eSummonGroup = _summonGroup;
    m_equipTypes = std::move(_equipTypes);
    m_onFinish = std::move(_onFinish);

    const auto label = [&](ShopGachaButton& _button, int _count) {
        _button.Set(Localize::Get(TEXT_SUMMON_CNT, _count), eItemType::dia, Summon::GetPriceDia(_summonGroup, _count));
    };
    label(*m_Button11, Summon::MULTI_CNT);
    label(*m_Button33, Summon::GRAND_CNT);
    m_SummonLvGauge->Set(_summonGroup);
    m_UIButtonToggleAuto->Set(false);
    // The toggle and this button are the same node, Auto. It becomes usable when the first run
    // ends, and later runs leave it so, which lets the player switch repeating off in the middle
    // of one.
    m_AutoButton->SetInteractable(false);
    if (m_Jackpot)
        PaidSummon::AddJackpotDia(0);
    m_run = StartSequence(ProcessUpdate(_cnt));
}

void PopupPaidSummon::ClickGacha(int _cnt)
{
    // m_run is tested before Pay, so a click during a run takes no payment.
    if (!m_run && Pay(true, _cnt))
        m_run = StartSequence(ProcessUpdate(_cnt));
}

bool PopupPaidSummon::Pay(bool _shortagePopup, int _cnt)
{
    const std::string label = Format("{0} 소환 {1}회", SummonReport::GetTypeLabel(ToEquipType(m_eSummonGroup)), _cnt);
    return PaidSummon::Pay(label, m_eSummonGroup, _cnt, _shortagePopup);
}

void PopupPaidSummon::ClickBack()
{
    if (m_isProcessBoosting)
        return;
    GameTouchMgr::IsEnablePowerSave = true;
    if (IsClickHide)
        Popup::ClickBack();
    else
        std::exchange(m_onClose, nullptr)();
}

void PopupPaidSummon::SetButtonLock(bool _b)
{
    m_Button11->SetLock(_b);
    m_Button33->SetLock(_b);
}

void PopupPaidSummon::RefreshSummonLvText()
{
    m_SummonLvGauge->SetTextLv(Format("{0} <color=#F7B520FF>({1})</color>",
                                      Localize::Get(TEXT_SUMMON_LV, Summon::GetLv(m_eSummonGroup)),
                                      Localize::Get(TEXT_ODDS_LV, Summon::GetSettingLv(m_eSummonGroup))));
}

void PopupPaidSummon::SetHellfireBurning(bool _isBurning)
{
    m_Hellfire->SetActive(_isBurning);
    SndMgr& sound = SndMgr::Instance();
    sound.SetBgmVolume(_isBurning ? 0 : User::Instance().bgm_volume);
    if (_isBurning)
        sound.PlayEff("Sound/BGM/BGM_HELLFIRE", true);
    else
        sound.StopEff("BGM_HELLFIRE");
}

Sequence PopupPaidSummon::ProcessUpdate(int _cnt)
{
    SetButtonLock(true);
    // The first summon is already paid for. The loop condition pays for each further one, with the
    // same count and without asking for a shortage popup, and a failed payment ends the loop.
    do {
        // The pot is shown as it was, and grows when the souls reach the chest.
        if (m_Jackpot)
            m_Jackpot->RefreshJackpotDia();
        m_summon = PaidSummon::Resolve(m_eSummonGroup, m_equipTypes, _cnt, m_Jackpot != nullptr);
        // Has to follow Resolve, because the gauge overwrites this text with its own whenever the
        // group's level event fires.
        RefreshSummonLvText();
        m_onFinish();

        const EquipGachaBoost::Hellfire hellfire = m_summon.GetHellfire();
        // A hellfire of 4 stars lights 2 here, and ProcessIgnite then shows all 4.
        co_await ProcessReveal(m_summon.GetCards(), std::min(hellfire.star, MAX_TEASING_STARS));
        if (hellfire.repeats > 0) {
            co_await ProcessIgnite();
            co_await ProcessHellFire(hellfire.repeats);
        }
        co_await ProcessGain();
        co_await ProcessBonus();

        Mission::Save(true);
        LightStars(0);
        // Cleared before the next payment, so the screen can be left again during the next reveal.
        m_isProcessBoosting = false;
    } while (m_UIButtonToggleAuto->IsOn && Pay(false, _cnt));
    SetButtonLock(false);
    m_AutoButton->SetInteractable(true);
}

} // namespace Kel
