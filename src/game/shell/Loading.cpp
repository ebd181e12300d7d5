#include "game/shell/Loading.h"

#include "engine/draw/Sprite.h"
#include "engine/records/Format.h"
#include "engine/scene/Layout.h"
#include "engine/text/Fonts.h"
#include "game/battle/Game.h"
#include "game/core/MobileUtil.h"

#include <array>

namespace Kel {

KEL_COMPONENT(Loading)

namespace {

constexpr float MIN_SECONDS = 1;
/// What the sum of the steps may lack of a whole second.
constexpr double ROUNDING = 1e-6;
/// A scene is built within one frame, so the bar paces the wait and leaves the rest for that frame.
constexpr float SHARE_BEFORE_BUILDING = 0.9f;
/// Large art that many popups show, decoded while the bar fills and kept: the first popup to show it would otherwise
/// decode it in the frame that opens it.
constexpr std::array SHARED_POPUP_ART{"ui/rays", "ui/ribbon"};
constexpr std::string_view GAME_SCENE = "Game";

} // namespace

void Loading::LoadScene(std::string _scene)
{
    MobileUtil::Instance().ClearBackKeyEvent();
    Scene::Load(std::move(_scene));
}

void Loading::LoadSceneAsync(std::string _scene)
{
    if (SCENE == _scene)
        return;
    SCENE = std::move(_scene);
    // A loading screen that is filling its bar loads whatever was asked for last.
    if (WAITING)
        MobileUtil::Instance().ClearBackKeyEvent();
    else
        LoadScene("Loading");
}

void Loading::OnCreate()
{
    WAITING = this;
    Clock::SetTimeScale(1);
    ShowProgress(0);
}

void Loading::OnStart()
{
    if (SCENE.empty())
        return;
    m_gc = MobileUtil::Instance().StartGC();
    for (const char* art : SHARED_POPUP_ART)
        Sprite::Find(art).Prepare(true);
    // The battle's backdrop is decoded while the bar fills, rather than in the battle's first frame.
    if (SCENE == GAME_SCENE)
        Game::PrepareFirstBattle();
    Layout::PrepareArt("Scene/" + SCENE);
    StartSequence(ProcessLoad());
}

void Loading::OnDestroy()
{
    if (WAITING.Get() == this)
        WAITING = nullptr;
    // Unless another scene was asked for after this one, whose loading screen comes next.
    if (m_loaded.empty() || SCENE == m_loaded)
        SCENE.clear();
}

Sequence Loading::ProcessLoad()
{
    const double start = Clock::RealTime();
    const auto isWaitedFor = [start](double _seconds) { return Clock::RealTime() - start >= _seconds - ROUNDING; };
    bool isPlaced = SCENE != GAME_SCENE;
    // The frame that shows the full bar is the last of the second, rather than one after it.
    while (!isWaitedFor(MIN_SECONDS - Clock::STEP)) {
        ShowProgress(SHARE_BEFORE_BUILDING * static_cast<float>(Clock::RealTime() - start) / MIN_SECONDS);
        Fonts::OpenNext();
        // The backdrop goes to the atlas and on to the renderer now, rather than in the battle's first frame.
        if (!isPlaced)
            isPlaced = Game::PlaceFirstBattleAhead();
        co_await Wait::Frame();
    }
    ShowProgress(1);
    do
        co_await Wait::Frame();
    while (!isWaitedFor(MIN_SECONDS));
    co_await m_gc.Join();
    WAITING = nullptr;
    m_loaded = SCENE;
    Scene::Load(m_loaded);
}

void Loading::ShowProgress(float _share)
{
    m_Gauge->SetFill(_share);
    m_Gauge->SetText(Format("{0}%", static_cast<int>(_share * 100)));
}

} // namespace Kel
