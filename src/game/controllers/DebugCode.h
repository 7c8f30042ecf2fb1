#pragma once

#include "engine/core/Behaviour.h"

// A marker component without behaviour, kept for the scenes that carry it.
class DebugCode : public engine::Behaviour {};
