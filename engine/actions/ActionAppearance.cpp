// Interval actions on how a node looks: fade, tint, blink.
#include <algorithm>
#include <cmath>

#include "engine/actions/ActionInterval.h"
#include "engine/core/Node.h"

namespace engine {
namespace {
// Rounds to the nearest value: 0 to 255 at t = 0.5 is 127.5, stored as 128. The clamp is needed
// because an ease may pass a t outside 0 to 1: at t = 1.2 the same blend is 306, which does not
// fit in a byte.
uint8_t mix(uint8_t from, uint8_t to, float t) {
    const float value = from + (static_cast<float>(to) - from) * t;
    return static_cast<uint8_t>(std::clamp(std::lround(value), 0L, 255L));
}

// Adds a signed share of delta, so a channel can go down as well as up. From 200 with delta 100, t
// = 0.5 gives 250, and t = 1 gives 300, held at 255.
uint8_t shift(uint8_t from, int16_t delta, float t) {
    const float value = from + delta * t;
    return static_cast<uint8_t>(std::clamp(std::lround(value), 0L, 255L));
}
}  // namespace

// --- FadeTo / FadeIn / FadeOut ---

FadeTo* FadeTo::create(float duration, uint8_t opacity) {
    return createAutoreleased<FadeTo>(duration, opacity);
}

bool FadeTo::init(float duration, uint8_t opacity) {
    _to = opacity;
    return initWithDuration(duration);
}

// The start opacity is read here and not in init, so a fade inside a Sequence begins from whatever
// the action before it left. The target must not be null.
void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _from = target->getOpacity();
}

void FadeTo::update(float t) {
    if (_target) _target->setOpacity(mix(_from, _to, t));
}

FadeIn* FadeIn::create(float duration) {
    auto* action = new (std::nothrow) FadeIn();
    if (!action) return nullptr;
    action->init(duration, 255);
    action->autorelease();
    return action;
}

FadeTo* FadeIn::reverse() const {
    return FadeOut::create(_duration);
}

FadeOut* FadeOut::create(float duration) {
    auto* action = new (std::nothrow) FadeOut();
    if (!action) return nullptr;
    action->init(duration, 0);
    action->autorelease();
    return action;
}

FadeTo* FadeOut::reverse() const {
    return FadeIn::create(_duration);
}

// --- TintTo / TintBy ---

TintTo* TintTo::create(float duration, const Color3B& color) {
    return createAutoreleased<TintTo>(duration, color);
}

bool TintTo::init(float duration, const Color3B& color) {
    _to = color;
    return initWithDuration(duration);
}

void TintTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _from = target->getColor();
}

void TintTo::update(float t) {
    if (!_target) return;
    _target->setColor(
        Color3B(mix(_from.r, _to.r, t), mix(_from.g, _to.g, t), mix(_from.b, _to.b, t)));
}

TintBy* TintBy::create(float duration, int16_t deltaR, int16_t deltaG, int16_t deltaB) {
    return createAutoreleased<TintBy>(duration, deltaR, deltaG, deltaB);
}

bool TintBy::init(float duration, int16_t deltaR, int16_t deltaG, int16_t deltaB) {
    _dr = deltaR;
    _dg = deltaG;
    _db = deltaB;
    return initWithDuration(duration);
}

// update works from this saved colour and not from the node's current one, so the deltas don't
// pile up from frame to frame.
void TintBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _from = target->getColor();
}

void TintBy::update(float t) {
    if (!_target) return;
    _target->setColor(
        Color3B(shift(_from.r, _dr, t), shift(_from.g, _dg, t), shift(_from.b, _db, t)));
}

// --- Blink ---

Blink* Blink::create(float duration, int blinks) {
    return createAutoreleased<Blink>(duration, blinks);
}

bool Blink::init(float duration, int blinks) {
    // At least one blink, since update divides by this count.
    _blinks = blinks > 0 ? blinks : 1;
    return initWithDuration(duration);
}

void Blink::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _originalVisible = target->isVisible();
}

void Blink::update(float t) {
    if (!_target) return;
    if (t >= 1.0f) {
        _target->setVisible(_originalVisible);
        return;
    }
    // Each blink: hidden for the first half of its slice, shown for the second.
    const float slice = 1.0f / _blinks;
    // With 2 blinks a slice is 0.5: t = 0.6 gives 0.1, so hidden, and t = 0.8 gives 0.3, past 0.25
    // and so shown. A negative t from an ease counts as 0.
    const float within = std::fmod(std::max(0.0f, t), slice);
    _target->setVisible(within > slice / 2);
}

void Blink::stop() {
    // An action stopped midway may have left the node hidden. The visibility is put back before
    // the base stop, because that clears _target.
    if (_target) _target->setVisible(_originalVisible);
    ActionInterval::stop();
}

}  // namespace engine
