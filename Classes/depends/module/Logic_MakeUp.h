#pragma once

#include "depends/module/OperateLogic.h"

// A logic that applies a numbered makeup item: the item the player picked last, counted
// from 1. Painting logics name their target picture by it.
class Logic_MakeUp : public OperateLogic {
public:
    static Logic_MakeUp* createRuntime();

    virtual void updateIndex(long index) { _index = index; }
    long getIndex() const { return _index; }

protected:
    long _index = 1;
};
