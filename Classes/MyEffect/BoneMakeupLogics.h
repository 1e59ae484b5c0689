#pragma once

#include "depends/module/Logic_10.h"

// Makeup painted on a bone canvas (Logic_10), with three ways of laying it.

// Logic_10 as it is: the target replaces what the brush covers (type 0).
class MyLogic_4 : public Logic_10 {
public:
    static MyLogic_4* createRuntime();
};

// Lays the target over what is there, premultiplied (type 1).
class MyLogic_4_s : public Logic_10 {
public:
    static MyLogic_4_s* createRuntime();
    void touchDown(const engine::Vec2& point) override;
};

// Lays the target over what is there with straight alpha (type 2).
class MyLogic_4_s_alpha : public Logic_10 {
public:
    static MyLogic_4_s_alpha* createRuntime();
    void touchDown(const engine::Vec2& point) override;
};
