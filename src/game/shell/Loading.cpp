#include "game/shell/Loading.h"

#include "engine/draw/Sprite.h"
#include "engine/records/Format.h"
#include "engine/text/Fonts.h"
#include "game/core/MobileUtil.h"

#include <array>

namespace Kel {

KEL_COMPONENT(Loading)

namespace {

constexpr float MIN_SECONDS = 1;
/// A scene is built within one frame, so the bar paces the wait and leaves the rest for that frame.
constexpr float SHARE_BEFORE_BUILDING = 0.9f;
/// Large art that many popups show, decoded while the bar fills and kept: the first popup to show it would otherwise
/// decode it in the frame that opens it.
constexpr std::array SHARED_POPUP_ART{"ui/rays", "ui/ribbon"};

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
    LoadScene("Loading");
}

void Loading::OnCreate()
{
    Clock::SetTimeScale(1);
    ShowProgress(0);
}

void Loading::OnStart()
{
    if (SCENE.empty())
        return;
    for (const char* art : SHARED_POPUP_ART)
        Sprite::Find(art).Prepare(true);
    StartSequence(ProcessLoad());
}

void Loading::OnDestroy()
{
    SCENE.clear();
}

Sequence Loading::ProcessLoad()
{
    const double start = Clock::RealTime();
    for (float waited = 0; waited < MIN_SECONDS; waited = static_cast<float>(Clock::RealTime() - start)) {
        ShowProgress(SHARE_BEFORE_BUILDING * waited / MIN_SECONDS);
        Fonts::OpenNext();
        co_await Wait::Frame();
    }
    ShowProgress(1);
    co_await Wait::Frame();
    Scene::Load(SCENE);
}

void Loading::ShowProgress(float _share)
{
    m_Gauge->SetFill(_share);
    m_Gauge->SetText(Format("{0}%", static_cast<int>(_share * 100)));
}

} // namespace Kel
