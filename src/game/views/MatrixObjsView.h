#pragma once

#include "engine/core/Behaviour.h"

// Keeps its object in Vars::matrixObjs before its first frame; nothing reads it.
class MatrixObjsView : public engine::Behaviour {
protected:
    void Start() override;
};
