/*
 * Plays one card's entrance by its grade. ShowEnter starts the clip and sets the earliest end,
 * while events from the clip start the burst and set m_isAnimFinish. That flag and the time
 * together decide IsAnimFinish. Set must come first, since the grade is read from the card's id.
 */
#include "game/character/classes/GachaPlayerClassItem.h"

#include "engine/records/Format.h"
#include "game/character/classes/PlayerClass.h"
#include "game/core/Global.h"
#include "game/core/Util.h"

namespace Kel {

KEL_COMPONENT(GachaPlayerClassItem)

namespace {

/// By grade.
constexpr std::array ENTER_SHOW_TIME{0.0f, 0.25f, 0.25f, 0.25f, 0.75f, 1.25f, 2.0f, 2.0f};

std::string_view GetFanfare(eRank _grade)
{
    if (_grade >= eRank::mythic)
        return "SFX_UI_GOTCHA_C";
    return _grade == eRank::legendary ? "SFX_UI_GOTCHA_B" : "SFX_UI_GOTCHA_A";
}

} // namespace

void GachaPlayerClassItem::OnLoad(const Element&)
{
    m_events->EventCallback.Add({this, &GachaPlayerClassItem::OnAnimEvent});
}

Sequence GachaPlayerClassItem::ShowEnter()
{
    const eRank grade = GetGrade();
    m_burst->Stop();
    m_halo->SetActive(grade >= eRank::hero);
    m_halo->SetTint(Global::GetRankColor(grade));
    if (grade >= eRank::hero) {
        Util::PlayLimitSFX(GetFanfare(grade));
        GetNode().SetAsLastSibling();
    }

    // Cleared before the clip starts, so that the end of an earlier clip does not count for this
    // one.
    m_isAnimFinish = false;
    m_animator->Play(Format("grade_{0}", ToInt(grade)));
    m_exitShowTime = Clock::RealTime() + ENTER_SHOW_TIME.at(ToInt(grade));
    // From legendary up this waits for the clip's "grade_finish" event, and without that event it
    // would not end. Lower grades go on after a frame, while their clip may still be running.
    if (grade >= eRank::legendary)
        co_await Wait::Until([this] { return m_isAnimFinish; });
    else
        co_await Wait::Frame();
}

void GachaPlayerClassItem::OnAnimEvent(std::string_view _name)
{
    if (_name == "burst")
        m_burst->Play();
    else if (_name == "grade_finish")
        m_isAnimFinish = true;
}

eRank GachaPlayerClassItem::GetGrade() const
{
    return static_cast<eRank>(PlayerClass::GetBook(m_PlayerClassCard->ID).rank);
}

} // namespace Kel
