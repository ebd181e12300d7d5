#include "game/shell/Logo.h"

#include "engine/scene/Layout.h"
#include "game/online/NetworkMgr.h"
#include "game/online/cloud/Cloud.h"
#include "game/shell/Loading.h"

namespace Kel {

KEL_COMPONENT(Logo)

namespace {

constexpr float SHOW_SECONDS = 2;
constexpr float FADE_SECONDS = 0.4f;

} // namespace

void Logo::OnStart()
{
    StartSequence(ProcessShow());
}

Sequence Logo::ProcessShow()
{
    const double start = Clock::RealTime();
    bool hasRead = false;
    bool hasAsked = false;
    for (float shown = 0; shown < SHOW_SECONDS; shown = static_cast<float>(Clock::RealTime() - start)) {
        m_markObj->SetAlpha(std::min({shown, SHOW_SECONDS - shown, FADE_SECONDS}) / FADE_SECONDS);
        // The saves are read while the mark stands still, rather than in the middle of the title's download.
        if (shown >= FADE_SECONDS && !std::exchange(hasRead, true)) {
            Cloud::GetBooks();
            // The title's scenery is the largest picture of its first frame, which starts its connection.
            Layout::PrepareArt("Scene/Title");
        }
        // The title's version check then has its answer as it opens, rather than a frame later.
        if (!hasAsked && NetworkMgr::IsInitialized()) {
            hasAsked = true;
            NetworkMgr::Instance().AskLatestVersionAhead();
        }
        co_await Wait::Frame();
    }
    Loading::LoadScene("Title");
}

} // namespace Kel
