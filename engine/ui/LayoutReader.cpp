/*
 * Turns a layout file, or the same text held in memory, into either a node tree or a timeline.
 * Both routes go through parseLayout and differ in what they use from the document:
 * buildLayoutTree reads it to make nodes, while timelineOf takes its animation part. Nothing is
 * kept here between calls, so asking for a file's tree and then its timeline parses the text
 * twice.
 */
#include "engine/ui/LayoutReader.h"

#include <memory>
#include <optional>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/ui/LayoutBuilder.h"
#include "engine/ui/LayoutParser.h"
#include "engine/ui/UIHelper.h"

namespace engine {
namespace ui {
namespace {

std::optional<layout::LayoutDocument> readLayoutFile(const std::string& path) {
    FileUtils& files = FileUtils::getInstance();
    const std::string fullPath = files.fullPathForFilename(path);
    if (fullPath.empty() || !files.isFileExist(fullPath)) {
        engine::log("layout %s: file not found", path.c_str());
        return std::nullopt;
    }
    // The parser gets the caller's path, not the resolved one, so its log lines name the file as
    // the caller wrote it.
    return layout::parseLayout(files.getStringFromFile(fullPath), path);
}

// Taken by value so the animation can be moved into the shared, read-only spec.
ActionTimeline* timelineOf(std::optional<layout::LayoutDocument> document) {
    if (!document) return nullptr;
    return ActionTimeline::create(
        std::make_shared<const layout::AnimationSpec>(std::move(document->animation)));
}

}  // namespace

Node* LayoutReader::createNode(const std::string& path) {
    const std::optional<layout::LayoutDocument> document = readLayoutFile(path);
    return document ? buildLayoutTree(*document, path) : nullptr;
}

ActionTimeline* LayoutReader::createTimeline(const std::string& path) {
    return timelineOf(readLayoutFile(path));
}

Node* LayoutReader::createNodeFromText(const std::string& text, const std::string& source) {
    const std::optional<layout::LayoutDocument> document = layout::parseLayout(text, source);
    return document ? buildLayoutTree(*document, source) : nullptr;
}

ActionTimeline* LayoutReader::createTimelineFromText(const std::string& text,
                                                     const std::string& source) {
    return timelineOf(layout::parseLayout(text, source));
}

void LayoutReader::doLayout(Node* root, const Size& visibleSize) {
    if (!root) return;
    // The size is set first because the layout pass below measures percentages and margins against
    // it.
    root->setContentSize(visibleSize);
    Helper::doLayout(root);
}

}  // namespace ui
}  // namespace engine
