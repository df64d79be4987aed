/*
 * Turns argument text into a number on each read; with asserts compiled out, unparsable text reads
 * as 0.
 */
#include "StepArgs.h"

#include <cassert>

#include "Numbers.h"

namespace frontend::headless {

double StepArgs::Number(std::size_t i) const {
    const std::optional<double> value = ParseNumber(Text(i));
    assert(value && "the parser lets only numbers into number arguments");
    return value.value_or(0.0);
}

}  // namespace frontend::headless
