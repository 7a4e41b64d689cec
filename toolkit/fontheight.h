#pragma once

#include <QFont>

// Font sizes as a classic form stores them: a negative height is the character height in
// pixels (no internal leading), a positive one a size in points.
inline int FontHeightOf(const QFont &font) {
    return font.pixelSize() > 0 ? -font.pixelSize() : font.pointSize();
}

inline QFont WithFontHeight(QFont font, int height) {
    if (height < 0)
        font.setPixelSize(-height);
    else if (height > 0)
        font.setPointSize(height);
    return font;
}
