#pragma once

#include "engine/core/Random.h"
#include "engine/core/Workers.h"
#include "engine/device/DeviceStore.h"
#include "engine/device/Platform.h"
#include "engine/scene/Layout.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Screen.h"
#include "engine/time/Clock.h"
#include "engine/ui/Input.h"

#include <gmock/gmock.h>

namespace Kel {

/// An empty scene and store, and a fixed seed and calendar. An error that is logged and not expected fails the test.
class EngineTest : public testing::Test {
protected:
    /// Monday, 4 January 2027, 09:00 UTC.
    static constexpr int64_t START_MICROSECONDS = 1'799'053'200'000'000;

    EngineTest()
    {
        Random::Seed(1);
        Clock::SetCalendar(START_MICROSECONDS);
        // A device that tells no boot from another: each reading of the clock stands on its own.
        Clock::SetBoot({}, 0);
        Screen::SetSize(Screen::DESIGN_SIZE);
        Screen::SetDpi(Screen::BASE_DPI);
        Input::SetDragThreshold(Input::BASE_DRAG_THRESHOLD);
        Platform::SetLocale("en");
        Platform::SetNetworkReachable(true);
    }

    ~EngineTest() override
    {
        Scene::Reset();
        DeviceStore::Close();
        Workers::Stop();
        EXPECT_EQ(TakeErrors(), 0) << "errors were logged";
    }

    /// How many errors were logged since the last call.
    int TakeErrors() { return Log::ErrorCount() - std::exchange(m_errorsSeen, Log::ErrorCount()); }

    static void Step(int _frames = 1)
    {
        for (int frame = 0; frame < _frames; ++frame)
            Scene::Step();
    }
    static void RunFor(float _seconds) { Step(static_cast<int>(std::lround(_seconds * Clock::STEPS_PER_SECOND))); }

    static Node& Build(std::string_view _xml)
    {
        Layout::Define("Test", _xml);
        return Layout::Instantiate("Test");
    }

    static Vec2 CenterOf(const Node& _node) { return Screen::WorldToScreenPoint(_node.GetWorldRect().Center()); }
    static void Tap(const Node& _node)
    {
        const Vec2 point = CenterOf(_node);
        Input::Press(point);
        Input::Release(point);
    }

private:
    int m_errorsSeen = Log::ErrorCount();
};

} // namespace Kel
