#pragma once
// Renders a sound recipe into samples from -1 to 1. The noise comes from a fixed sequence, so
// the same recipe always gives the same samples.

#include <vector>

#include "datagen/sound_recipe.h"

namespace datagen {

std::vector<double> render(const SoundRecipe& recipe);

}  // namespace datagen
