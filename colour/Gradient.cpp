#include "Gradient.h"

#include <cmath>

namespace colour {

int gradientValue(int column, int width)
{
    const double product = 255.0 / width * column;
    // lrint rounds in the current rounding mode, to nearest with ties to
    // even; the program never changes it.
    const long rounded = std::lrint(product);
    return static_cast<int>(rounded & 0xFF);
}

} // namespace colour
