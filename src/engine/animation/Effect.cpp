/*
 * Reads particle effects and draws them at a given time without storing particles. Draw works out
 * a particle's age from the seconds and gives it a random stream of its own; DrawParticle then
 * draws life, direction, speed and the rest from that stream and computes the place. Since nothing
 * is kept between frames, a caller has to pass the same seed for as long as an effect plays, or
 * its particles jump.
 */
#include "engine/animation/Effect.h"

#include "engine/core/Random.h"
#include "engine/draw/DrawList.h"

namespace Kel {

namespace {

using Emitter = Effect::Emitter;

Emitter ReadEmitter(const Element& _element)
{
    if (_element.tag != "emit" || !Sprite::Exists(_element.Require("sprite")))
        _element.Fail("expected <emit> with a sprite of the art");
    const Emitter emitter{
        .sprite = Sprite::Find(_element.Require("sprite")),
        .material = _element.GetBool("additive") ? eMaterial::additive : eMaterial::normal,
        .count = _element.GetInt("count", 1),
        .delay = _element.GetFloat("delay"),
        .spread = _element.GetFloat("spread"),
        .position = _element.GetVec2("pos"),
        .area = _element.GetVec2("area"),
        .life = _element.GetVec2("life", {0.4f, 0.4f}),
        .radius = _element.GetVec2("radius"),
        .angle = _element.GetVec2("angle", {0, 360}),
        .speed = _element.GetVec2("speed"),
        .size = _element.GetVec2("size", {1, 1}),
        .rotation = _element.GetVec2("rotation"),
        .spin = _element.GetVec2("spin"),
        .drag = _element.GetFloat("drag"),
        .gravity = _element.GetFloat("gravity"),
        .facesDirection = _element.GetBool("face"),
        .x = Curve::Read(_element, "x"),
        .y = Curve::Read(_element, "y"),
        .scale = Curve::Read(_element, "scale", 1),
        .scaleX = Curve::Read(_element, "scale-x", 1),
        .scaleY = Curve::Read(_element, "scale-y", 1),
        .alpha = Curve::Read(_element, "alpha", 1),
        .color = _element.GetColor("color"),
        .endColor = _element.GetColor("end-color", _element.GetColor("color")),
        .takesColor = !_element.Has("color"),
    };
    // Both ends, because a life is drawn from between them and the age is divided by it.
    if (std::min(emitter.life.x, emitter.life.y) <= 0)
        _element.Fail("expected a life above 0");
    _element.CheckAllRead();
    return emitter;
}

// The stream starts from the same seed on every frame of a life, so the order of the draws fixes
// what a particle gets; a draw put in between changes those after it.
void DrawParticle(DrawList& _list, const Matrix& _toScreen, Paint _paint, const Emitter& _emitter, int _index,
                  float _age, RandomStream _random)
{
    const auto draw = [&](Vec2 _range) { return _random.Range(_range.x, _range.y); };
    const float share = _age / draw(_emitter.life);
    if (share >= 1)
        return;

    // The directions are dealt out evenly and then shaken, which looks fuller than pure chance.
    const float turn = (static_cast<float>(_index) + draw({0, 1})) / static_cast<float>(_emitter.count);
    // With four particles over 0 to 360 degrees, index 1 and a shake of 0.5 give 135. Particles
    // spread in time are born by index, and dealing them out would sweep round the circle, so they
    // take pure chance.
    const float degrees = Lerp(_emitter.angle.x, _emitter.angle.y, _emitter.spread > 0 ? draw({0, 1}) : turn);
    const Vec2 direction{std::cos(degrees * RADIANS_PER_DEGREE), std::sin(degrees * RADIANS_PER_DEGREE)};
    // The speed decays exponentially, so the way is finite: with a drag of 2 and a speed of 100 a
    // particle comes to rest 50 out.
    const float travelTime = _emitter.drag > 0 ? (1 - std::exp(-_emitter.drag * _age)) / _emitter.drag : _age;

    Vec2 position = _emitter.position + Vec2{draw({-0.5f, 0.5f}), draw({-0.5f, 0.5f})} * _emitter.area;
    position += direction * draw(_emitter.radius);
    position += direction * (draw(_emitter.speed) * travelTime);
    position += {_emitter.x.At(share), _emitter.y.At(share) - _emitter.gravity * _age * _age / 2};
    float rotation = draw(_emitter.rotation) + (_emitter.facesDirection ? degrees : 0);
    rotation += draw(_emitter.spin) * _age;
    const Vec2 scale =
        Vec2{_emitter.scaleX.At(share), _emitter.scaleY.At(share)} * _emitter.scale.At(share) * draw(_emitter.size);

    _paint.color =
        _paint.color * Lerp(_emitter.color, _emitter.endColor, share) * Color{}.WithAlpha(_emitter.alpha.At(share));
    _list.AddSprite(_emitter.sprite, _toScreen * Matrix::Place(position, rotation, scale), _paint);
}

} // namespace

Effect Effect::Read(const Element& _element)
{
    Effect effect{.name = _element.Require("name"), .loops = _element.GetBool("loop")};
    if (const std::string space = _element.GetString("space", "world"); space == "local")
        effect.isLocal = true;
    else if (space != "world")
        _element.Fail("expected space to be world or local");
    for (const Element& child : _element.children) {
        const Emitter& emitter = effect.emitters.emplace_back(ReadEmitter(child));
        // A delay of 0.1, a spread of 0.3 and lives up to 0.6 s make 1 s.
        effect.length =
            std::max(effect.length, emitter.delay + emitter.spread + std::max(emitter.life.x, emitter.life.y));
    }
    if (effect.emitters.empty())
        _element.Fail("expected at least one <emit>");
    _element.CheckAllRead();
    return effect;
}

void Effect::Draw(DrawList& _list, const Matrix& _toScreen, const Paint& _paint, Color _color, float _seconds,
                  uint64_t _seed) const
{
    RandomStream seeds(_seed);
    for (const Emitter& emitter : emitters) {
        const Paint paint{emitter.takesColor ? _paint.color * _color : _paint.color,
                          _paint.material == eMaterial::normal ? emitter.material : _paint.material};
        // In a loop each particle is born again when it has had the longest life, and the births are spread over that.
        const float period = std::max(emitter.life.x, emitter.life.y);
        for (int i = 0; i < emitter.count; ++i) {
            const float order = static_cast<float>(i) / static_cast<float>(emitter.count);
            // A loop ignores the spread and adds a part of the period instead: without a delay,
            // four particles with a period of 2 s begin at ages 0, 0.5, 1 and 1.5, so it starts
            // out full.
            const float age = _seconds - emitter.delay - (loops ? -period : emitter.spread) * order;
            // Drawn even for a particle not yet born, so that the others keep their seeds. In a
            // loop the lives completed are added, which gives a new path at each rebirth: age 4.5
            // over a period of 2 adds 2. The lower bound is there because a float of -1 or less
            // has no defined cast to unsigned.
            const uint64_t seed = seeds.Next() + (loops ? static_cast<uint64_t>(std::max(0.0f, age / period)) : 0);
            if (age >= 0)
                DrawParticle(_list, _toScreen, paint, emitter, i, loops ? std::fmod(age, period) : age,
                             RandomStream(seed));
        }
    }
}

} // namespace Kel
