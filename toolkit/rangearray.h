#pragma once

#include <QtGlobal>

// A fixed array indexed Lo..Hi, as the worksheet numbers its boxes and numbers from 1.
template <typename T, int Lo, int Hi> struct RangeArray {
    static_assert(Lo <= Hi);
    T items[Hi - Lo + 1]{};

    T &operator[](int i) {
        Q_ASSERT(i >= Lo && i <= Hi);
        return items[i - Lo];
    }
    const T &operator[](int i) const {
        Q_ASSERT(i >= Lo && i <= Hi);
        return items[i - Lo];
    }
};
