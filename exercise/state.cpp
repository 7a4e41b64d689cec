#include "karvelf1.h"

void TKarvelf1::EditBoxColor(TColor color) {
    for (TEdit *box : sheet.WorkBoxes())
        box->setColor(color);
}
