/*
 * Builds and drives item grids that come in good and bad pairs, either of which may be null, and
 * times single steps on a node's scheduler. The grid helpers keep no state: makeGrid() hands the
 * grid to its host as a child and returns a plain pointer. DelayedStep holds just its key, while
 * the pending step sits in the owner's scheduler. Cooldown adds a flag that such a step clears, so
 * it must live as long as its reset is pending.
 */
#include "Scene/ItemGrids.h"

#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Log.h"

namespace itemgrids {

GridView* makeGrid(engine::Node* host, const char* owner, const std::string& hostName,
                   float heightCut, const engine::Vec2& shift, int tag,
                   GridView::ItemClickCallback onItem) {
    if (!host) {
        engine::log("%s: the layout has no %s; that grid is left out", owner, hostName.c_str());
        return nullptr;
    }
    const engine::Size size = host->getContentSize();
    // The cut is shared by both ends, because the grid is centred: a 300 by 500 host with a cut of
    // 40 gives a 300 by 460 grid at (150, 250) before the shift, with 20 free above and below.
    GridView* grid = GridView::create(engine::Size(size.width, size.height - heightCut));
    if (!grid) return nullptr;
    grid->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    grid->setPosition(size.width * 0.5f + shift.x, size.height / 2 + shift.y);
    host->addChild(grid);
    grid->setDirection(GridView::kVertical, 1);
    grid->setVSpace(kGridSpacing);
    grid->setTag(tag);
    grid->setOnItemClick(std::move(onItem));
    return grid;
}

void setVisible(GridView* good, GridView* bad, bool visible) {
    if (good) good->setVisible(visible);
    if (bad) bad->setVisible(visible);
}

bool isShown(const GridView* grid) {
    return grid && grid->isVisible();
}

void openWithGlide(GridView* grid, float seconds) {
    if (!grid) return;
    grid->setVisible(true);
    // The jump takes no time and must come first, or the glide would have no distance to cover.
    grid->scrollToRightAndBottom(0, true);
    grid->scrollToLeftAndTop(seconds, true);
}

void nudge(GridView* good, GridView* bad, float distance, float legSeconds,
           std::function<void()> done) {
    auto there = [legSeconds](float dx) {
        return engine::Sequence::create(engine::MoveBy::create(legSeconds, engine::Vec2(dx, 0)),
                                        engine::MoveBy::create(legSeconds, engine::Vec2(-dx, 0)));
    };
    // Both grids need two legs, so either could time the end; `done` hangs on one alone and
    // therefore runs once.
    GridView* last = bad ? bad : good;
    if (!last) {
        if (done) done();
        return;
    }
    if (good && good != last) good->runAction(there(distance));
    engine::Sequence* lastMoves = there(last == bad ? -distance : distance);
    last->runAction(
        engine::Sequence::create(lastMoves, engine::CallFunc::create([done = std::move(done)] {
                                     if (done) done();
                                 })));
}

void frameChoice(int tag, int goodTag, int badTag, long index, ChoiceAdapter* good,
                 ChoiceAdapter* bad) {
    if (tag != goodTag && tag != badTag) return;
    ChoiceAdapter* picked = tag == badTag ? bad : good;
    ChoiceAdapter* other = tag == badTag ? good : bad;
    if (picked) picked->setChoose(index);
    if (other) other->setChoose(0);
}

void DelayedStep::schedule(engine::Node* owner, float seconds, std::function<void()> step) const {
    if (!owner) return;
    // Dropping the old step first makes the new step and its full delay count from now.
    owner->unschedule(_key);
    owner->scheduleOnce([step = std::move(step)](float) { step(); }, seconds, _key);
}

bool DelayedStep::isPending(const engine::Node* owner) const {
    return owner && owner->isScheduled(_key);
}

void DelayedStep::cancel(engine::Node* owner) const {
    if (owner) owner->unschedule(_key);
}

bool Cooldown::start(engine::Node* owner) {
    if (_cooling) return false;
    _cooling = true;
    // A refused start does not extend the wait: with 3 seconds, a try at second 2 fails and the
    // flag still clears at second 3.
    _reset.schedule(owner, _seconds, [this] { _cooling = false; });
    return true;
}

}  // namespace itemgrids
