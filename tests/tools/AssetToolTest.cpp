/*
 * Tests the asset tool from templates, through SVG checks and rendering, to packing pictures into
 * an atlas. The template and manifest tests write their sources into a temporary folder and run
 * the tool's functions on them. The SVG checks put one element at a time into a small drawing, and
 * the packing test makes its own pictures. Mistakes are expected as a `std::runtime_error` whose
 * text says what is wrong.
 */
#include "assets/Atlas.h"
#include "assets/Files.h"
#include "assets/SvgCheck.h"
#include "assets/Template.h"

#include <QTemporaryDir>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace fretzel::test {
namespace {

using namespace assets;
using testing::HasSubstr;
using testing::ThrowsMessage;

class AssetSources : public testing::Test {
protected:
    // Returns the path, so the call can stand where a file name is wanted. Writing the same name
    // again puts the new text at the same path, which is how a test edits a manifest between two
    // draws.
    QString write(const QString& name, const char* text) {
        writeFile(_folder.filePath(name), text);
        return _folder.filePath(name);
    }

    // Expands with `n` as 4 and `color4` as #F00. Runs of white space become one space and the
    // ends are trimmed, so expected texts need not follow the template's line breaks.
    std::string expand(const char* text) {
        return expandTemplate(write("source", text), {{"n", "4"}, {"color4", "#F00"}})
            .simplified()
            .toStdString();
    }

    QTemporaryDir _folder;
};

TEST_F(AssetSources, TemplatesExpand) {
    // The included part uses a variable that only the include line sets, and its `n=7` must not
    // leak out: the expected "7! 4" has the caller's 4 again after it.
    write("part", "${n}${extra}");
    // The sums pin down precedence and order: 1 + 8 - 2 is 7, 10 - 4 - 1 is 5 only from left to
    // right, and -(5) % 3 is -2. Angles are in degrees. The inner loop reuses the name `n`, which
    // must be 4 again at the end, and a block under `@if 0` may name an unset variable because it
    // is not expanded.
    const std::pair<const char*, const char*> cases[] = {
        {"${1 + 2*n - 6/3} ${10 - n - 1} ${-(n+1) % 3} ${max(n, 2*3) > 5}", "7 5 -2 1"},
        {"${sin(360)} ${2*cos(60)} ${1/3}", "0 1 0.3333"},
        {"${n:3} ${color${n}}", "004 #F00"},
        {"@let a=\"x y\" b=${n+1}\n${a}${b}", "x y5"},
        {"@for a b in 1 x 2 y\n@for n in 0..${a}\n@if n > 0\n${b}${n}\n@end\n@end\n@end\n${n}", "x1 y1 y2 4"},
        {"@if 0\n${unset}\n@end\nrest", "rest"},
        {"@include part extra=! n=7\n${n}", "7! 4"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(expand(text), expected) << text;
}

TEST_F(AssetSources, MistakesAreReportedWithTheirLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"\n${colour}", "source:2: \"colour\" is not set"},
        {"@for i in 1 0\n\n${1/i}\n@end", "source:3: \"1/i\" has no finite value"},
        {"${n 2}", "unexpected"},
        {"@for i in 1\n", "source:1: missing @end"},
        {"@for a b in 1 2 3\n@end", "a value for every name"},
        {"@include absent", "cannot read"},
    };
    for (const auto& [text, message] : cases)
        EXPECT_THAT([&] { expand(text); }, ThrowsMessage<std::runtime_error>(HasSubstr(message))) << text;
}

TEST_F(AssetSources, AnEditedManifestIsRenderedAfreshDespiteTheCache) {
    const QString palette = write("palette", "teal=#00BCD6");
    write("box.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="3">
                        <rect width="4" height="3" fill="${fill}"/></svg>)");
    // Each call rewrites the same manifest and uses the same cache folder, so a result kept from
    // an earlier call would show up as a wrong colour or size below.
    const auto draw = [&](const char* manifest) {
        return render(readManifest(write("manifest", manifest), palette), _folder.filePath("cache"))
            .at(0)
            .image;
    };
    // Pixels read as alpha, red, green, blue, so an opaque #00BCD6 is 0xFF00BCD6.
    EXPECT_EQ(draw("box box.svg fill=${teal}").pixel(0, 0), 0xFF00BCD6);
    // A value on the picture's own line wins over the one from `defaults`.
    EXPECT_EQ(draw("defaults fill=#000\nbox box.svg fill=#F00").pixel(0, 0), 0xFFFF0000);
    // Density 2 doubles the 4 by 3 drawing to 8 by 6.
    EXPECT_EQ(draw("defaults density=2\nbox box.svg fill=#F00").size(), QSize(8, 6));
    EXPECT_THAT([&] { draw("box box.svg fill=#F00\nbox box.svg fill=#000"); },
                ThrowsMessage<std::runtime_error>(HasSubstr("listed twice")));
}

TEST_F(AssetSources, AMistypedTransformFailsTheBuild) {
    const QString palette = write("palette", "ink=#1A1A1A");
    write("arrow.svg", R"x(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4">
                           <path transform="${move}(2 2)" d="M-2 2 0-2 2 2Z" fill="${ink}"/></svg>)x");
    const auto draw = [&](const char* manifest) {
        return render(readManifest(write("manifest", manifest), palette), _folder.filePath("cache"));
    };
    // Moved by (2 2), the triangle has its corners at (0,4), (2,0) and (4,4), which covers this
    // pixel. Unmoved it would end at y = 2 and leave the pixel empty.
    EXPECT_EQ(draw("arrow arrow.svg move=translate").at(0).image.pixel(2, 3), 0xFF1A1A1A);
    // The message must name the picture, the line within the SVG and the attribute as it reads
    // after expansion, since `${move}` alone would not show the wrong word.
    EXPECT_THAT(
        [&] { draw("arrow arrow.svg move=trancharcoal"); },
        ThrowsMessage<std::runtime_error>(HasSubstr(
            R"x(arrow: line 2: <path> transform="trancharcoal(2 2)" cannot be read as a transform)x")));
}

/// One element with the attributes given, as a drawing would have it.
QString svgWith(const char* element) {
    return QString(R"x(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"><defs>
                       <linearGradient id="shade"><stop offset="50%" stop-color="#FFF"/></linearGradient></defs>
                       %1</svg>)x")
        .arg(element);
}

TEST(SvgCheck, TakesWhatTheRendererReads) {
    // Numbers may be packed without separators: "1.5.5e2" is 1.5 and 50, and in the arc "0 1010
    // 10" is a rotation of 0, the flags 1 and 0, then the point 10, 10. Unknown `data-` attributes
    // are passed over, and `style` entries may stand in for attributes.
    const char* readable[] = {
        R"x(<path d="M-20 10-3-8Q0-11 3-8L20 10Z M1.5.5e2l3E-1,2h4v-5c1 2 3 4 5 6s1 2 3 4q1 2 3 4t5 6a5 5 0 1010 10z"/>)x",
        R"x(<g transform=" translate(1) rotate(-45 2, 3),scale(1 -1) matrix(1 0 0 1 0 0) skewX(.5)skewY(1e1)"/>)x",
        R"x(<rect x="-1.5" y="2px" width="50%" height="3mm" rx="auto" fill="url(#shade) none" stroke="teal"/>)x",
        R"x(<circle r="4" fill="#0A8DA3CC" stroke="rgb(10, 20, 30)" stroke-width="0" opacity="50%"/>)x",
        R"x(<polygon points="0,0 1 1 2,0" fill-rule="evenodd" stroke-dasharray="2 3,1" stroke-linecap="butt"/>)x",
        R"x(<text x="1 2 3" dy="-1em" font-size="12" font-weight="700" text-anchor="middle">A</text>)x",
        R"x(<use href="#shade" style="fill: currentColor; stroke-linejoin: round; opacity: .5"/>)x",
        R"x(<filter id="f"><feColorMatrix values="1"/><feTurbulence baseFrequency=".1 .2" numOctaves="2"/></filter>)x",
        R"x(<path d="M0 0H1" fill="inherit" data-note="not drawn, so not read"/>)x",
    };
    for (const char* element : readable)
        EXPECT_NO_THROW(checkSvg(svgWith(element))) << element;
}

TEST(SvgCheck, RefusesWhatTheRendererWouldDropWithoutAWord) {
    // Several cases are near twins of accepted ones: a paint may have a fallback after its
    // reference, as in "url(#shade) none", but a clip path may not. A `style` entry is reported as
    // the attribute it stands for, and an unexpanded `${teal}` counts as a bad colour.
    const std::pair<const char*, const char*> cases[] = {
        {R"x(<path transform="trancharcoal(20 10) rotate(90)" d="M0 0H1"/>)x",
         R"x(<path> transform="trancharcoal)x"},
        {R"x(<g transform="rotate(1 2)"/>)x", "cannot be read as a transform"},
        {R"x(<g transform="translate(1,)"/>)x", "cannot be read as a transform"},
        {R"x(<g transform="translate(1 2"/>)x", "cannot be read as a transform"},
        {R"x(<path d="M0 0L1"/>)x", "cannot be read as path data"},
        {R"x(<path d="L0 0"/>)x", "cannot be read as path data"},
        {R"x(<path d="M0 0 a5 5 0 2 0 1 1"/>)x", "cannot be read as path data"},
        {R"x(<path d="M0 0 Z 5 5"/>)x", "cannot be read as path data"},
        {R"x(<rect width="4q" height="4"/>)x", R"x(width="4q" cannot be read as a length)x"},
        {R"x(<rect width="-4" height="4"/>)x", "cannot be read as a length"},
        {R"x(<circle r="2" fill="#2B2B2"/>)x", "cannot be read as a paint"},
        {R"x(<circle r="2" fill="charcol"/>)x", "cannot be read as a paint"},
        {R"x(<circle r="2" fill="url(#shadow)"/>)x", "cannot be read as a reference"},
        {R"x(<stop stop-color="${teal}"/>)x", "cannot be read as a colour"},
        {R"x(<circle r="2" opacity=".5.5"/>)x", "cannot be read as an opacity"},
        {R"x(<path d="M0 0H1" stroke-linecap="rounded"/>)x", "cannot be read as one of its words"},
        {R"x(<path d="M0 0H1" style="stroke-width: 3x"/>)x", R"x(stroke-width="3x")x"},
        {R"x(<polyline points="0 0 1"/>)x", "cannot be read as pairs of coordinates"},
        {R"x(<use href="#nothing"/>)x", "cannot be read as a reference"},
        {R"x(<g clip-path="url(#shade) x"/>)x", "cannot be read as a reference"},
        {R"x(<g id="shade"/>)x", "given twice"},
        {R"x(<feDropShadow dx="1"/>)x", "<feDropShadow> is not drawn"},
        {R"x(<rect width="1" height="1">)x", "line 3: Opening and ending tag mismatch"},
    };
    for (const auto& [element, message] : cases)
        EXPECT_THAT([&] { checkSvg(svgWith(element)); },
                    ThrowsMessage<std::runtime_error>(HasSubstr(message)))
            << element;
}

TEST(AtlasPacking, EveryPictureIsWholeAndSurroundedByItsOwnEdge) {
    std::vector<Picture> pictures;
    for (int i = 0; i < 60; ++i) {
        // Sizes jump about between 1 and 90 wide and 1 and 70 high: picture 0 is 1 by 1, picture 1
        // is 38 by 54.
        QImage image(1 + i * 37 % 90, 1 + i * 53 % 70, QImage::Format_ARGB32);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                image.setPixel(x, y, qRgba(x, y, i, 128));
        pictures.push_back({QString::number(i), image});
    }
    const Atlas atlas = pack(pictures);
    for (int i = 0; i < std::ssize(pictures); ++i) {
        const QRect region = atlas.regions[i];
        ASSERT_EQ(region.size(), pictures[i].image.size());
        // Runs one pixel past the region on each side. There the clamp expects the nearest edge
        // pixel repeated, so (-1, -1) must equal (0, 0).
        for (int y = -1; y <= region.height(); ++y)
            for (int x = -1; x <= region.width(); ++x)
                ASSERT_EQ(atlas.page.pixel(region.topLeft() + QPoint(x, y)),
                          qRgba(std::clamp(x, 0, region.width() - 1), std::clamp(y, 0, region.height() - 1),
                                i, 128));
    }
    // The first 14 pictures alone cover more than the 16384 pixels of a 128 by 128 page.
    EXPECT_THROW(pack(pictures, {128, 128}), std::runtime_error);
}

} // namespace
} // namespace fretzel::test
