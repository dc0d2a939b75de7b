#pragma once
// Step: a marker component without behaviour.

#include "engine/core/Behaviour.h"

namespace game {

class Step : public engine::Behaviour {};

}  // namespace game
