#pragma once

#include <string>

#include "depends/module/OperateLogic.h"

// A logic that applies a numbered makeup item: the item the player picked last, counted
// from 1. Painting logics name their target picture by it.
class Logic_MakeUp : public OperateLogic {
public:
    static Logic_MakeUp* createRuntime();
    // The picture of item `index` of a makeup type: "makeup/<type>/<index>.png".
    static std::string makeupTargetPath(const std::string& type, long index);

    virtual void updateIndex(long index) { _index = index; }
    long getIndex() const { return _index; }

protected:
    long _index = 1;
};
