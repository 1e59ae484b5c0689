/*
 * Dresses a tool with two mask pieces and carries them through its phases. The effects keep no
 * state of their own between calls: the pieces are found again by tag on the tool, and their
 * opacity records which are used. DefaultEyeMask has to run first, since it adds the pieces and
 * stores the origins that AfterEyeMask and ClickEyeMask read back. The mask number is the one
 * thing shared between tools.
 */
#include "MyEffect/EyeMaskEffects.h"

#include <cstdio>
#include <string>

#include "depends/module/Tool.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/render/Sprite.h"

using engine::Node;
using engine::Sprite;
using engine::Vec2;

namespace {

// Indexed by piece - 1, both when a piece is added and when it is looked up.
constexpr int kPieceTags[] = {1, 2};

// Returns a reference, so execute() can advance the same counter that getNextMaskNumber() reads.
int& nextMaskNumber() {
    static int next = 1;
    return next;
}

// Mask 3 and piece 2 give "spa/eye_mask3_s2.png".
std::string piecePath(int mask, int piece) {
    char path[64];
    std::snprintf(path, sizeof path, "spa/eye_mask%d_s%d.png", mask, piece);
    return path;
}

// The piece must be 1 or 2, as it indexes the tag table. The result is null when that piece was
// never added, so callers check it.
Node* pieceOf(Tool* tool, int piece) {
    return tool->getChildByTag(kPieceTags[piece - 1]);
}

}  // namespace

DefaultEyeMask* DefaultEyeMask::createRuntime() {
    return engine::createAutoreleased<DefaultEyeMask>();
}

int DefaultEyeMask::getNextMaskNumber() {
    return nextMaskNumber();
}

void DefaultEyeMask::execute(Tool* tool, bool /*continued*/) {
    if (!tool) return;
    const int mask = nextMaskNumber();
    // Steps 1 to 2 (1 % 4 + 1) and wraps 4 to 1 (4 % 4 + 1). It moves on even if a picture turns
    // out to be missing.
    nextMaskNumber() = mask % kMaskCount + 1;
    const Vec2 centre(tool->getContentSize().width / 2, tool->getContentSize().height / 2);
    for (int piece = 1; piece <= 2; ++piece) {
        Sprite* picture = Sprite::create(piecePath(mask, piece));
        if (!picture) continue;  // the sprite has logged which picture is missing
        picture->setPosition(centre);
        tool->addChild(picture, kPieceZ, kPieceTags[piece - 1]);
    }
    tool->getDefaultImg()->setVisible(true);
    tool->getSelectImg()->setVisible(true);
    tool->saveOriginPos();
}

UsingEyeMask* UsingEyeMask::createRuntime() {
    return engine::createAutoreleased<UsingEyeMask>();
}

void UsingEyeMask::execute(Tool* tool, bool /*continued*/) {
    if (!tool || tool->getChildByTag(kBusyTag)) return;
    tool->getDefaultImg()->setOpacity(255);
    if (!tool->getCurrentTouch()) return;
    const Vec2 finger = tool->getCurrentTouch()->location;
    // The target is in the tool's own space because the picture is placed inside the tool. The
    // glide starts even when no piece gets used below.
    tool->getUseImg()->runAction(
        engine::MoveTo::create(kFollowSeconds, tool->convertToNodeSpace(finger)));
    // The tool's box is in its parent's space, so the finger is taken there too.
    Node* parent = tool->getParent();
    const Vec2 fingerInParent = parent ? parent->convertToNodeSpace(finger) : finger;
    const engine::Rect box = tool->getBoundingBox();
    // With the box starting at x 100 and 80 wide, a finger at 130 is 30 in, under 40, so piece 1;
    // at 140 it is exactly 40 in, so piece 2.
    const int piece = fingerInParent.x - box.getMinX() < box.size.width / 2 ? 1 : 2;
    Node* used = pieceOf(tool, piece);
    if (!used || !used->isVisible()) return;
    used->setOpacity(0);
    for (Sprite* picture : {tool->getDefaultImg(), tool->getSelectImg(), tool->getUseImg()})
        picture->setVisible(true);
    tool->getUseImg()->setOpacity(255);
}

AfterEyeMask* AfterEyeMask::createRuntime() {
    return engine::createAutoreleased<AfterEyeMask>();
}

void AfterEyeMask::execute(Tool* tool, bool /*continued*/) {
    if (!tool) return;
    // Actions stop before the values are put back, or a glide still running would pull the in-use
    // picture away from its origin again.
    tool->stopAllActions();
    for (Sprite* picture : {tool->getDefaultImg(), tool->getSelectImg(), tool->getUseImg()})
        picture->stopAllActions();
    tool->getDefaultImg()->setOpacity(255);
    tool->getUseImg()->setPosition(tool->getOriginUse());
    tool->getUseImg()->setVisible(false);
    for (int piece = 1; piece <= 2; ++piece) {
        if (Node* shown = pieceOf(tool, piece)) shown->setOpacity(255);
    }
}

ClickEyeMask* ClickEyeMask::createRuntime() {
    return engine::createAutoreleased<ClickEyeMask>();
}

void ClickEyeMask::execute(Tool* tool, bool /*continued*/) {
    if (!tool) return;
    tool->setActionLock(true);
    tool->stopAllActions();
    bool jumped = false;
    for (int piece = 1; piece <= 2; ++piece) {
        Node* unused = pieceOf(tool, piece);
        // A whole piece at 255 jumps, a used one at 0 stays, and exactly 200 counts as used.
        if (!unused || unused->getOpacity() <= kUnusedOpacity) continue;
        unused->runAction(engine::Sequence::create(
            engine::JumpTo::create(kJumpSeconds, tool->getOriginUse(), kJumpHeight, kJumps),
            engine::CallFuncN::create([](Node* done) {
                // The tool is reached through the piece's parent instead of a captured pointer,
                // and a piece without a Tool as parent unlocks nothing.
                if (Tool* owner = dynamic_cast<Tool*>(done->getParent())) {
                    owner->setActionLock(false);
                }
            })));
        jumped = true;
    }
    // Only a finished jump unlocks; with none the tool would stay locked for good.
    if (!jumped) tool->setActionLock(false);
}
