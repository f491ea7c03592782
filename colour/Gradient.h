#pragma once

namespace colour {

// The channel value painted in column `column` of a ramp `width` columns
// wide: 255 / width * column in floating point, rounded to the nearest
// integer with ties to even, low 8 bits. For the bars' width of 201 the
// columns run 0, 1, 3, 4 ... 252, 254: column 200 is the last one drawn,
// so no column shows 255.
int gradientValue(int column, int width);

} // namespace colour
