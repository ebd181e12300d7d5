/*
 * Shows an effect as a function of its age: Play records a start time and a seed, and Draw passes
 * the age and that seed to the effect, with no state advanced from frame to frame.
 */
#include "engine/animation/Particles.h"

#include "engine/animation/FigureLibrary.h"
#include "engine/scene/Canvas.h"
#include "engine/time/Clock.h"

namespace Kel {

KEL_ELEMENT("effect", Particles)

void Particles::OnLoad(const Element& _element)
{
    SetEffect(_element.GetString("play"));
    SetColor(_element.GetColor("color"));
    m_isUnscaled = _element.GetBool("unscaled");
}

void Particles::SetEffect(std::string_view _name)
{
    // The library keeps its effects for the run, so a plain pointer is enough.
    m_effect = _name.empty() ? nullptr : &FigureLibrary::GetEffect(_name);
}

void Particles::Play()
{
    // Particles are only for show, so they do not draw from the game's random source.
    static uint64_t plays = 0;
    // The seed stays fixed during one play and differs for the next.
    m_seed = ++plays;
    m_startTime = Now();
}

bool Particles::IsLooping() const
{
    return m_effect && m_effect->loops;
}

float Particles::GetDuration() const
{
    return m_effect ? m_effect->length : 0;
}

double Particles::Now() const
{
    // Play and GetAge must read the same clock, or the age would jump.
    return m_isUnscaled ? Clock::RealTime() : Clock::Time();
}

void Particles::Draw(DrawList& _list, const Matrix& _toScreen, const Paint& _paint)
{
    if (m_effect && IsAlive())
        m_effect->Draw(_list, _toScreen.Scaled(Canvas::UnitsPerPixel(GetNode())), _paint, m_effectColor, GetAge(),
                       m_seed);
}

} // namespace Kel
