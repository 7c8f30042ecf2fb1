#pragma once

#include "engine/core/Behaviour.h"

// Marks the options' language page; the page has no behaviour of its own.
class OptionsLanguageView : public engine::Behaviour {};
