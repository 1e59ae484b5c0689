#pragma once

#include <string>

#include "depends/component/scribble/ScribbleTouchNode.h"
#include "depends/module/ToolBean.h"
#include "engine/armature/Armature.h"
#include "engine/armature/Bone.h"

// What the stroke logics on armatures share: the tool's armature, its bones, and the painting
// canvases that bones show in place of their pictures.
namespace bone_canvas {

// The bean's model seen as an armature; null when there is no bean or the model is no
// armature.
engine::Armature* armatureOf(const ToolBean* bean);

// The same, logging the fixed mismatch line ("传入数据与逻辑处理类所需数据不符...") when there is a
// bean whose model is no armature.
engine::Armature* armatureOrLog(const ToolBean* bean);

// The armature's bone of that name; null, and the fixed bone-name log line, when it has none.
engine::Bone* findBone(engine::Armature* armature, const std::string& name);

// The canvas the bone shows, or null when it shows something else (or nothing).
ScribbleTouchNode* shownCanvas(const engine::Bone* bone);

// How a canvas made for a bone starts: empty, for logics that paint on the bone, or holding
// the bone's picture, for logics that wipe it away.
enum class Start { Empty, WithPicture };

// The canvas the bone shows; when it shows a picture, a new touch canvas of the picture's size
// (touches off and passed through, as logics paint it) takes the picture's place, position,
// anchor, scale and turn. Null (logged) when the bone shows nothing or something under one
// pixel.
ScribbleTouchNode* obtain(engine::Bone* bone, Start start);

}  // namespace bone_canvas
