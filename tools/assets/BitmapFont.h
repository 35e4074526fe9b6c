#pragma once

#include <QString>

namespace fretzel::assets {

/// Writes each of the note lane's bitmap fonts into `folder`: a BMFont XML descriptor and a page of white
/// glyphs.
void writeBitmapFonts(const QString& folder);

} // namespace fretzel::assets
