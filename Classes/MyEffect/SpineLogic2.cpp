/*
 * Readies the canvases for an erasing stroke: refresh takes the bean's skeleton and reads the slot
 * names, and collectCanvases gives the list a lookup that answers null for a slot the skeleton
 * lacks or a canvas not yet cached.
 */
#include "MyEffect/SpineLogic2.h"

#include "MyEffect/ScribbleSpineNode.h"
#include "MyEffect/SpineLogics.h"

SpineLogic2* SpineLogic2::createRuntime() {
    return engine::createAutoreleased<SpineLogic2>();
}

void SpineLogic2::dataRefresh() {
    OperateLogic::dataRefresh();
    _skeleton = spineModelOrLog(getBean());
    if (_skeleton && _eraseList.readNames(_bean->boneName)) collectCanvases();
}

void SpineLogic2::collectCanvases() {
    if (!_skeleton) return;
    engine::spine::SkeletonAnimation* skeleton = _skeleton.get();
    _eraseList.collect([skeleton](const std::string& slot) -> ScribbleTouchNode* {
        if (!skeleton->findSlot(slot)) return nullptr;
        return ScribbleSpineNode::getScribbleNodeIncache(slot);
    });
}
