#include "karvelf1.h"

void TKarvelf1::EditBoxColor(TColor color) {
    for (int k = 6; k <= 15; ++k)
        EditBox(k)->setColor(color);
}
