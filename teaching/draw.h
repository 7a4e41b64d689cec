#pragma once

#include <functional>

namespace Teaching {

// A whole number from 0 to n - 1, n >= 1; the program passes its random source, a test a script.
using DrawFunction = std::function<int(int n)>;

} // namespace Teaching
