// Linked into Karvel's start-up, makes its first problem the one the twin shows, so that an
// instruction count (valgrind's callgrind) compares like with like: each digit drawn costs its
// glyph, and a random problem has more different digits than the twin's.

#include "random.h"
#include "twin.h"

#include <QCoreApplication>

namespace {

void DrawTheTwinsProblem() {
    const int d1 = kTwinMultiplicand / 100, d4 = kTwinMultiplier / 10;
    // The generator's first try: the five digits, then what its checks draw.
    static ScriptedRandom script({d1, kTwinMultiplicand / 10 % 10, kTwinMultiplicand % 10, d4,
                                  kTwinMultiplier % 10, d1 - 1, d4 - 1});
    SetRandomSource(&script);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(DrawTheTwinsProblem)
