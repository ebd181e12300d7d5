/*
 * Tests two looping sources against SDL_mixer, by the time that a clip keeps and by what the mixer
 * reports as playing or paused.
 */
#include "engine/EngineTest.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Content.h"

#include <SDL_mixer.h>

namespace Kel {

namespace {

struct AudioTest : EngineTest {
    AudioSource first;
    AudioSource second;

    AudioTest()
    {
        for (AudioSource* source : {&first, &second})
            source->SetClip(AudioClip::Load(Content::Path("Sound/BGM/BGM_TITLE.ogg")), true);
    }
    ~AudioTest() override { Audio::Close(); }
};

TEST_F(AudioTest, WithoutADeviceAClipStillKeepsItsTime)
{
    // SDL reads the driver's name when audio is opened, so it must be set before.
    setenv("SDL_AUDIODRIVER", "none", true);
    EXPECT_FALSE(Audio::Open());
    first.Play();
    RunFor(2);
    first.Pause();
    RunFor(5);
    first.UnPause();
    RunFor(first.GetClip()->Length() + 1);
    // The 5 paused seconds do not count: 2 + Length + 1 seconds go once around the clip and end at
    // 3.
    EXPECT_NEAR(first.GetTime(), 3, 0.05);
}

TEST_F(AudioTest, OneTuneIsStreamedASecondPlaysBesideItAndASuspensionRespectsAPause)
{
    setenv("SDL_AUDIODRIVER", "dummy", true);
    ASSERT_TRUE(Audio::Open());
    first.Play();
    // The first tune takes the music stream, and no channel plays.
    EXPECT_TRUE(Mix_PlayingMusic() && Mix_Playing(-1) == 0);
    second.Play();
    Step();

    first.Pause();
    Audio::SetSuspended(true);
    EXPECT_EQ(Mix_Paused(-1), 1);
    Audio::SetSuspended(false);
    // The channel plays on, but the tune paused before the suspension stays paused.
    EXPECT_TRUE(Mix_PausedMusic() && Mix_Paused(-1) == 0);

    first.Play();
    second.Stop();
    EXPECT_TRUE(Mix_PlayingMusic() && !Mix_PausedMusic() && Mix_Playing(-1) == 0);
}

} // namespace

} // namespace Kel
