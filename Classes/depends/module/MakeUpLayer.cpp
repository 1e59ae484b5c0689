/*
 * Connects a station layer to the ToolManager singleton. onEnter installs callbacks that lead to
 * the layer's hooks, and onExit takes them away again. toolClick and pageChange keep _currentTool
 * in step with the item grid.
 */
#include "depends/module/MakeUpLayer.h"

#include "depends/component/IconCells.h"
#include "depends/module/ToolManager.h"

MakeUpLayer::~MakeUpLayer() {
    // The callbacks capture a raw pointer to this layer, so they must not outlive it, even when it
    // is destroyed without onExit.
    ToolManager::getInstance()->clearToolfnCall(this);
}

bool MakeUpLayer::initWithCSBFile(const std::string& path) {
    if (!StudioLayer::initWithCSBFile(path)) return false;
    initModel();
    replaceModel();
    initSaveBoneNames(_saveBoneNames);
    initGridAndAdapter();
    return true;
}

void MakeUpLayer::onEnter() {
    StudioLayer::onEnter();
    ToolCallbacks callbacks;
    callbacks.begin = [this](Tool* tool) { toolBegin(tool); };
    callbacks.move = [this](Tool* tool) { toolMove(tool); };
    callbacks.end = [this](Tool* tool) { toolEnd(tool); };
    callbacks.cancel = [this](Tool* tool) { toolCancel(tool); };
    callbacks.click = [this](Tool* tool) { toolClick(tool); };
    callbacks.touchTool = [this](Tool* tool) { return touchTool(tool); };
    callbacks.notUse = [this](Tool* tool) { toolCanNotUse(tool); };
    ToolManager::getInstance()->setCallbacks(callbacks, this);
}

void MakeUpLayer::onExit() {
    // Dropped first: a touch the runtime cancels as the stage goes calls nothing of a
    // leaving scene.
    ToolManager* manager = ToolManager::getInstance();
    manager->clearToolfnCall(this);
    StudioLayer::onExit();
    // The stroke in progress has ended with the stage (its after effect ran); the tools, their
    // names and the active tool go with the station.
    if (holdsToolRuntime()) manager->clear(true);
}

// Walks up from the manager's parent to the root. With no parent, or one under another layer, the
// answer is false and onExit leaves the tools alone.
bool MakeUpLayer::holdsToolRuntime() const {
    for (const engine::Node* node = ToolManager::getInstance()->getManagerParent(); node;
         node = node->getParent()) {
        if (node == this) return true;
    }
    return false;
}

GridCells MakeUpLayer::loadIconData(const std::string& type) {
    return loadNumberedIcons(getIconPath(type));
}

void MakeUpLayer::pageChange(int /*page*/) {
    // Forgotten so that the next tap on the same tool opens the grid instead of counting as a
    // second tap.
    _currentTool = nullptr;
    hideGrid();
}

// Tapping tool A opens its items, A again hides them and forgets A, and a third tap opens them
// anew. Tapping B while A is open switches the grid to B's items without hiding it.
void MakeUpLayer::toolClick(Tool* tool) {
    const ToolBean* bean = tool ? tool->getToolBean() : nullptr;
    const std::string type = bean ? bean->targetPath : std::string();
    if (type.empty()) {
        hideGrid();
    } else if (_currentTool == tool) {
        hideGrid();
        _currentTool = nullptr;
    } else {
        // Set before the two hooks run, so an override can already read the new tool from
        // getCurrentTool.
        _currentTool = tool;
        changeGridData(type);
        showGrid();
    }
}

void MakeUpLayer::setMakeUpSizeAndScale(const engine::Size& size, float scale) {
    _makeUpSize = size;
    _makeUpScale = scale;
}

std::string MakeUpLayer::getIconPath(const std::string& type) {
    return std::string(kMakeUpRootPath) + "/" + type + "/icon";
}
