#pragma once

#include "engine/core/Behaviour.h"

// A marker for a scene's objects; it does nothing.
class MatrixObjView : public engine::Behaviour {};
