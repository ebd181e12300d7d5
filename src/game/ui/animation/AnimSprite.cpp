/*
 * Steps a sprite through its list of frames in a sequence that Play starts and Stop ends.
 * IsPlaying is also the autoplay switch: OnLoad sets it, and OnEnable plays whenever it is true.
 * UIAnimSprite changes only how a frame is put on the node.
 */
#include "game/ui/animation/AnimSprite.h"

#include "engine/core/Element.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/ui/Image.h"

namespace Kel {

KEL_COMPONENT(AnimSprite)
KEL_COMPONENT(UIAnimSprite)

void AnimSprite::OnLoad(const Element& _element)
{
    for (const std::string& name : _element.GetWords("frames"))
        m_sprites.push_back(Sprite::Find(name));
    IsPlaying = _element.GetBool("autoplay");
    m_isLoop = _element.GetBool("loop");
    m_timeScale = _element.GetFloat("speed", 1);
    m_playTime = _element.GetFloat("seconds", 1);
}

void AnimSprite::OnEnable()
{
    if (IsPlaying)
        Play();
}

float AnimSprite::Play(float _delay)
{
    SetActive(true);
    // Comes after SetActive, which may already have started a run through OnEnable; two sequences
    // would both advance m_index.
    StopAllSequences();
    if (m_playTime <= 0 || m_sprites.empty())
        return 0;
    IsPlaying = true;
    StartSequence(ProcessPlay(_delay));
    return m_playTime;
}

float AnimSprite::Play(Vec2 _position, float _delay)
{
    GetNode().SetWorldPosition(_position);
    return Play(_delay);
}

Sequence AnimSprite::PlayAsyn(Vec2 _position)
{
    co_await Wait::Seconds(Play(_position, 0));
    // Covers what the first wait leaves over, such as a speed below 1. A loop is held here until
    // Stop.
    co_await Wait::While([this] { return IsPlaying; });
}

void AnimSprite::Stop()
{
    IsPlaying = false;
    SetActive(false);
}

Sequence AnimSprite::ProcessPlay(float _delay)
{
    if (_delay > 0) {
        m_graphic->SetAlpha(0);
        co_await Wait::Seconds(_delay);
    }
    m_graphic->SetAlpha(1);

    // Each frame stands for one period; a loop goes from the last frame straight back to the first.
    const int count = static_cast<int>(m_sprites.size());
    do {
        SetSprite(m_index);
        // With 0.5 seconds, speed 2 and 5 frames, each frame stays for 0.05 seconds.
        co_await Wait::Seconds(m_playTime / (m_timeScale * static_cast<float>(count)));
        // Wraps to 0 after the last frame, which ends a single pass and lets the next one begin at
        // the first.
        m_index = (m_index + 1) % count;
    } while (m_index > 0 || m_isLoop);
    Stop();
}

void AnimSprite::SetSprite(int _index)
{
    GetNode().As<SpriteRenderer>().SetSprite(m_sprites.at(_index));
}

void UIAnimSprite::SetSprite(int _index)
{
    Image& image = GetNode().As<Image>();
    image.SetSprite(m_sprites.at(_index));
    image.SetNativeSize();
}

} // namespace Kel
