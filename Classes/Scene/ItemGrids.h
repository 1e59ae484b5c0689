#pragma once

// What the makeup station and the dress-up scene share about their paired item grids (the
// category's own items and its "_b" set side by side): making a grid in its layout panel,
// opening with a glide, the nudge when the category changes, framing the pick in one grid and
// clearing the other, and the delayed steps (the grids' hide, the pick voice's cooldown) timed
// on the scene's own scheduler, so they end with the scene.

#include <functional>
#include <string>

#include "depends/component/ChoiceAdapter.h"
#include "depends/component/GridView.h"
#include "engine/core/Node.h"
#include "engine/math/Vec2.h"

namespace itemgrids {

constexpr float kGridSpacing = 10.0f;

// A one-column vertical grid of the host's size less `heightCut` in height, anchored at its
// middle, centred in the host and moved by `shift`, tagged `tag`, reporting taps to `onItem`.
// Null without a host: "<owner>: the layout has no <hostName>; that grid is left out".
GridView* makeGrid(engine::Node* host, const char* owner, const std::string& hostName,
                   float heightCut, const engine::Vec2& shift, int tag,
                   GridView::ItemClickCallback onItem);

void setVisible(GridView* good, GridView* bad, bool visible);
bool isShown(const GridView* grid);

// Shows the grid jumped to its far end, gliding back to its start over `seconds`.
void openWithGlide(GridView* grid, float seconds);

// The good grid moves by `distance` to the right and back, the bad one as far to the left and
// back, each leg over `legSeconds`; `done` runs when the last of them has come back.
void nudge(GridView* good, GridView* bad, float distance, float legSeconds,
           std::function<void()> done);

// The pick's frame: on the grid tagged `badTag` the bad adapter frames `index` and the good
// one clears its frame (0); on the one tagged `goodTag` the other way round; nothing for
// another tag.
void frameChoice(int tag, int goodTag, int badTag, long index, ChoiceAdapter* good,
                 ChoiceAdapter* bad);

// One step run once after a delay on an owner node's scheduler (under a key of its own), so it
// dies with the owner; it can be asked about and cancelled before it runs.
class DelayedStep {
public:
    explicit DelayedStep(std::string key) : _key(std::move(key)) {}
    // A step still pending is replaced.
    void schedule(engine::Node* owner, float seconds, std::function<void()> step) const;
    bool isPending(const engine::Node* owner) const;
    void cancel(engine::Node* owner) const;

private:
    std::string _key;
};

// A flag on for a while after it starts (the pick voices' ration), timed like a DelayedStep.
class Cooldown {
public:
    Cooldown(std::string key, float seconds) : _reset(std::move(key)), _seconds(seconds) {}
    // False while cooling; otherwise starts the cooldown and answers true.
    bool start(engine::Node* owner);
    bool isCooling() const { return _cooling; }

private:
    DelayedStep _reset;
    float _seconds;
    bool _cooling = false;
};

}  // namespace itemgrids
