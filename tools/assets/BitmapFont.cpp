/*
 * Renders the fonts described in FONTS into a PNG page and an XML description of the glyphs. For
 * each one, writeFont() loads the installed font, draws a picture per character, packs them into a
 * page of fixed size and writes their places. The characters, pictures and regions share one
 * index, so their order must stay the same from drawing to writing.
 */
#include "assets/BitmapFont.h"

#include "assets/Atlas.h"
#include "assets/Failure.h"
#include "assets/Files.h"

#include <QFontInfo>
#include <QPainter>
#include <QPainterPath>

namespace fretzel::assets {
namespace {

// Has no alpha part. QColor ignores the alpha of a QRgb, so the rim is still opaque.
constexpr QRgb RIM_COLOR = 0x1A1A1A;

struct BitmapFont {
    QString file;
    // The name written to the XML, which may differ from the family that is really drawn.
    QString face;
    QString family; ///< The installed font that supplies the shapes.
    QFont::Weight weight;
    int size;
    int lineHeight;
    int base;
    int lift;   ///< How far above the base the glyphs stand, so that digits are centred in their line.
    double rim; ///< Width of a dark edge that keeps white glyphs legible on any ground.
    QSize page;
    QString characters;
};

// Runs from the space to the tilde, both included, which makes 95 characters.
QString printableAscii() {
    QString characters;
    for (char c = ' '; c <= '~'; ++c)
        characters += c;
    return characters;
}

// A member left out of an entry is zero, as lift is in the second font.
const BitmapFont FONTS[] = {
    {.file = "Anton_Bitmapfnt",
     .face = "Anton",
     .family = "Roboto Condensed",
     .weight = QFont::Bold,
     .size = 50,
     .lineHeight = 75,
     .base = 60,
     .lift = 5,
     .rim = 1.5,
     .page = {128, 256},
     .characters = " X0123456789"},
    {.file = "HelveticaNeueLT_Bitmapfnt",
     .face = "HelveticaNeueLT Pro 45 Lt",
     .family = "Roboto Condensed",
     .weight = QFont::Medium,
     .size = 30,
     .lineHeight = 32,
     .base = 24,
     .rim = 1,
     .page = {256, 256},
     .characters = printableAscii() + "°ø"},
};

QFont installedFont(const BitmapFont& description) {
    QFont font(description.family);
    font.setWeight(description.weight);
    // A size in pixels keeps the glyphs independent of the screen's resolution.
    font.setPixelSize(description.size);
    font.setHintingPreference(QFont::PreferNoHinting);
    // Qt quietly substitutes another font when a family is missing, so the family it actually
    // resolved is compared. A longer name that starts with the wanted one is accepted.
    if (!QFontInfo(font).family().startsWith(description.family))
        fail("the font " + description.family + " is not installed");
    return font;
}

/// The glyph within a clear margin of one pixel. The image's offset is its corner, seen from the pen.
Picture drawGlyph(const QFont& font, QChar character, double rim) {
    // The text starts at the origin, so the outline's coordinates are relative to the pen on the
    // baseline, with negative y above it.
    QPainterPath outline;
    outline.addText(0, 0, font, character);
    // The rim reaches outwards by its width, and one clear pixel follows. With a rim of 1 the
    // margin is 2, so a space, whose outline is empty, still yields a clear picture of 4 x 4
    // instead of an empty image.
    const double margin = rim + 1;
    const QRect box = outline.boundingRect().adjusted(-margin, -margin, margin, margin).toAlignedRect();
    QImage image(box.size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    image.setOffset(box.topLeft());
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Moves the box's corner to the image's corner, as the outline may begin at negative
    // coordinates.
    painter.translate(-box.topLeft());
    // The pen is centred on the outline, so twice the rim puts one rim's width outside. The inner
    // half is covered by the white fill, which must therefore come second.
    if (rim > 0)
        painter.strokePath(outline,
                           QPen(QColor(RIM_COLOR), 2 * rim, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.fillPath(outline, Qt::white);
    // Finishes painting before the image is copied into the picture.
    painter.end();
    return {character, image};
}

QString attributes(std::initializer_list<std::pair<const char*, int>> values) {
    QString text;
    for (const auto& [name, value] : values)
        text += QString(" %1=\"%2\"").arg(name).arg(value);
    return text;
}

void writeFont(const BitmapFont& description, const QString& folder) {
    const QFont font = installedFont(description);
    std::vector<Picture> glyphs;
    for (const QChar character : description.characters)
        glyphs.push_back(drawGlyph(font, character, description.rim));
    // The page size is fixed by the description and repeated in scaleW and scaleH. Glyphs that
    // don't fit raise an error instead of enlarging the page.
    const Atlas atlas = pack(glyphs, description.page);

    QString xml = "<font>\n  <info face=\"" + description.face + '"' +
                  attributes({{"size", description.size}}) + "/>\n  <common" +
                  attributes({{"lineHeight", description.lineHeight},
                              {"base", description.base},
                              {"scaleW", description.page.width()},
                              {"scaleH", description.page.height()},
                              {"pages", 1}}) +
                  "/>\n  <pages><page id=\"0\" file=\"" + description.file + ".png\"/></pages>\n  <chars" +
                  attributes({{"count", int(glyphs.size())}}) + ">\n";
    for (size_t i = 0; i < glyphs.size(); ++i) {
        const QChar character = description.characters[i];
        const QRect region = atlas.regions[i];
        // The corner seen from the pen serves directly as xoffset, while yoffset counts from the
        // top of the line. With a base of 60, a lift of 5 and a corner at -40, it is 60 - 5 - 40 =
        // 15. The advance comes from the font, so the rim doesn't widen the spacing.
        const QPoint offset = glyphs[i].image.offset();
        xml += "    <char" +
               attributes({{"id", character.unicode()},
                           {"x", region.x()},
                           {"y", region.y()},
                           {"width", region.width()},
                           {"height", region.height()},
                           {"xoffset", offset.x()},
                           {"yoffset", description.base - description.lift + offset.y()},
                           {"xadvance", QFontMetrics(font).horizontalAdvance(character)},
                           {"page", 0}}) +
               "/>\n";
    }
    // The name must match the file attribute of the page element above.
    writeImage(folder + '/' + description.file + ".png", atlas.page);
    writeFile(folder + '/' + description.file + ".xml", (xml + "  </chars>\n</font>\n").toUtf8());
}

} // namespace

void writeBitmapFonts(const QString& folder) {
    // The fonts are written one after another, so if one fails, those before it are already on
    // disk.
    for (const BitmapFont& description : FONTS)
        writeFont(description, folder);
}

} // namespace fretzel::assets
