/*
 * Checks that a window's factors, products and digit table agree and that each product fits its
 * row. The checks run in order, and the first to fail returns a text saying what is wrong; an
 * empty string means that none did.
 */
#pragma once

#include "karvelf1.h"

#include <QString>

// The problem's numbers and digits must fit together, and fit the worksheet.
inline QString ProblemFault(const TKarvelf1 &w) {
    const auto &D = w.D;
    const auto &N = w.N;
    for (int k = 1; k <= 15; ++k)
        if (D[k] > 9)
            return QStringLiteral("D[%1] = %2 is no digit").arg(k).arg(D[k]);
    // Reads digits most significant first: 1, 2, 4 builds up 1, 12, 124.
    const auto number = [&](int first, int count) {
        qint32 v = 0;
        for (int k = first; k < first + count; ++k)
            v = 10 * v + D[k];
        return v;
    };
    const QString problem = QStringLiteral("%1 x %2").arg(N[1]).arg(N[2]);
    if (N[1] != number(1, 3) || N[2] != number(4, 2))
        return problem + QStringLiteral(": N[1], N[2] disagree with D[1..5]");
    if (N[1] < 100 || N[1] > 299)
        return problem + QStringLiteral(": multiplicand outside 100..299");
    if (D[4] < 1 || D[4] > 3 || D[5] < 1)
        return problem + QStringLiteral(": multiplier outside 11..39 or ending in 0");
    // Stricter than the row check below: 200 x 4 = 800 would fit but is refused here, while 150 x
    // 7 = 1050 passes here and is caught there.
    if (N[1] >= 200 && D[5] > 3)
        return problem +
               QStringLiteral(": a multiplicand of 200 or more with a units digit over 3");
    if (N[3] != D[5] * N[1] || N[4] != D[4] * N[1] || N[5] != N[1] * N[2])
        return problem +
               QStringLiteral(": products wrong: %1, %2, %3").arg(N[3]).arg(N[4]).arg(N[5]);
    if (N[3] < 100 || N[3] > 999 || N[4] < 100 || N[4] > 999 || N[5] < 1000 || N[5] > 9999)
        return problem + QStringLiteral(": a product does not fit its row");
    // N[4] is kept without the zero of the tens: 124 x 23 gives 372 + 10 * 248 = 2852.
    if (N[5] != N[3] + 10 * N[4])
        return problem + QStringLiteral(": the sum of the partial products is not the answer");
    // The German worksheet's upper row takes the multiplier's tens, the English one its ones.
    const bool tensFirst = w.sheet.Layout().MultiplierPlace(PaperMethod::Row::First) == 1;
    const qint32 upper = tensFirst ? N[4] : N[3], lower = tensFirst ? N[3] : N[4];
    // For 124 x 23 the English rows read 372 then 248, the German ones 248 then 372.
    if (number(6, 3) != upper || number(9, 3) != lower || number(12, 4) != N[5])
        return problem + QStringLiteral(": D[6..15] are not the digits of the products");
    // These must already hold the current problem's numbers, not those of the one before.
    if (w.PrevN1 != N[1] || w.PrevN2 != N[2])
        return problem + QStringLiteral(": PrevN1/PrevN2 = %1/%2").arg(w.PrevN1).arg(w.PrevN2);
    return {};
}
