/*
 * Tests the mixing of effects and music described in XML by measuring the finished samples. The
 * tests mix a description, then compare the strength of single frequencies at chosen times, the
 * loudness, the peaks or the length, or else the message of the exception.
 */
#include "tools/pack/sound/Mixdown.h"

#include <cmath>

#include <gmock/gmock.h>

namespace Kel::Pack {

namespace {

Stereo Render(const std::string& _xml)
{
    const Studio studio(TemporaryName(fs::temp_directory_path() / "kel-studio"));
    return MixDown(Element::Parse(_xml, "test.xml"), studio);
}

/// The strength of one frequency during a fifth of a second.
float Strength(const Stereo& _sound, double _from, double _hz)
{
    // Sums the left channel against a sine and a cosine, so the phase of the sound does not
    // matter. The sums are not scaled, so only the ratio of two strengths has a meaning. The whole
    // fifth of a second must lie within the sound, or at() throws.
    double sine = 0;
    double cosine = 0;
    for (size_t i = ToSampleCount(_from); i < ToSampleCount(_from + 0.2); ++i) {
        const double angle = 2 * M_PI * _hz * static_cast<double>(i) / SAMPLE_RATE;
        sine += _sound.left.at(i) * std::sin(angle);
        cosine += _sound.left.at(i) * std::cos(angle);
    }
    return static_cast<float>(std::hypot(sine, cosine));
}

TEST(Sound, LayersComeAtTheirTimePitchAndLevelWhateverTheirSource)
{
    // The repeat at 0.5 s is 12 semitones higher, 1000 Hz instead of 500, and 6 dB lower, about
    // half as strong.
    const Stereo sound = Render(R"(<effect name="a">
        <tone length="0.3" hz="500" repeat="2" every="0.5" rise="12" swell="-6"/>
        <tone length="0.3" hz="2000" band="100" at="1"/></effect>)");
    const float first = Strength(sound, 0, 500);
    EXPECT_NEAR(Strength(sound, 0.5, 1000) / first, 0.5, 0.03);
    EXPECT_NEAR(Strength(sound, 1, 2000) / first, 1, 0.06);
    EXPECT_LT(Strength(sound, 0.5, 500), first / 100);
    EXPECT_NEAR(sound.Loudness(), FromDecibels(-20), 0.002);
}

TEST(Sound, ATooLoudEffectIsLimitedBelowClipping)
{
    const Stereo sound = Render(R"(<effect name="a" level="18"><noise length="0.5"/></effect>)");
    EXPECT_THAT(sound.left, testing::Each(testing::FloatNear(0, 0.61f)));
}

TEST(Sound, MusicFollowsItsChordsAndLoopsWithItsOwnTail)
{
    // At tempo 120 a bar of four beats lasts 2 s, so the section played twice gives 4 s. The
    // harmony enters with the second bar: Am from 2 s, F# from 3 s.
    const Stereo sound = Render(R"(<music name="a" tempo="120" key="C" form="A A" room="80">
        <section id="A" chords="Am,F#">z8 |</section>
        <harmony program="73" pattern="1-2-" octave="1" in="2"/></music>)");
    ASSERT_EQ(sound.Size(), ToSampleCount(4));

    constexpr double A = 440;
    constexpr double A_SHARP = 932.3;
    EXPECT_GT(Strength(sound, 2.2, A), 20 * Strength(sound, 1.7, A));
    EXPECT_GT(Strength(sound, 3.6, A_SHARP), 5 * Strength(sound, 2.6, A_SHARP));
    // The harmony is still silent at 0 s, so an A sharp there can only be the end of the music
    // ringing on into its start.
    EXPECT_GT(Strength(sound, 0, A_SHARP), 5 * Strength(sound, 1.7, A_SHARP));
}

TEST(Sound, AMistakeIsReportedWithItsPlace)
{
    const auto music = [](const std::string& _chords, const std::string& _bars, const std::string& _player) {
        return "<music name='a' tempo='120' key='C' form='A'>\n<section id='A' chords='" + _chords + "'>" + _bars +
               "</section>\n" + _player + "</music>";
    };
    const std::pair<std::string, const char*> cases[] = {
        {"<effect name='a'>\n<noise length='1' bnad='5'/></effect>", "test.xml:2.*bnad"},
        {"<effect name='a'>\n<notes program='0'>z</notes></effect>", "test.xml:2.*silent"},
        {music("C C", "C8 |", ""), "test.xml:2.*as many bars"},
        {music("H", "C8 |", "<harmony program='0' pattern='x'/>"), "test.xml:2.*expected a chord"},
        {music("C", "C8 |", "<beat drum='36' pattern='x1'/>"), "test.xml:3.*pattern"},
        {music("C C C", "C8 | C7 | C8 |", "<melody program='0'/>"), "test.xml:3.*Bar"},
    };
    for (const auto& [xml, complaint] : cases)
        EXPECT_THAT([&] { Render(xml); }, testing::ThrowsMessage<std::exception>(testing::ContainsRegex(complaint)));
}

} // namespace

} // namespace Kel::Pack
