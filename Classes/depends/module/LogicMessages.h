#pragma once

// The fixed log texts of the stroke logics.
namespace logic_messages {
// The tool's model is not the kind of node the logic works on.
constexpr const char* kDataMismatch = "传入数据与逻辑处理类所需数据不符...";
// The tool's boneName names no bone of its armature.
constexpr const char* kNoSuchBone = "操作逻辑的中的骨骼名称有误";
}  // namespace logic_messages
