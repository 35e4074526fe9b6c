#include "assets/Atlas.h"
#include "assets/Files.h"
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
    QString write(const QString& name, const char* text) {
        writeFile(_folder.filePath(name), text);
        return _folder.filePath(name);
    }

    std::string expand(const char* text) {
        return expandTemplate(write("source", text), {{"n", "4"}, {"color4", "#F00"}})
            .simplified()
            .toStdString();
    }

    QTemporaryDir _folder;
};

TEST_F(AssetSources, TemplatesExpand) {
    write("part", "${n}${extra}");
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
    const auto draw = [&](const char* manifest) {
        return render(readManifest(write("manifest", manifest), palette), _folder.filePath("cache"))
            .at(0)
            .image;
    };
    EXPECT_EQ(draw("box box.svg fill=${teal}").pixel(0, 0), 0xFF00BCD6);
    EXPECT_EQ(draw("defaults fill=#000\nbox box.svg fill=#F00").pixel(0, 0), 0xFFFF0000);
    EXPECT_EQ(draw("defaults density=2\nbox box.svg fill=#F00").size(), QSize(8, 6));
    EXPECT_THAT([&] { draw("box box.svg fill=#F00\nbox box.svg fill=#000"); },
                ThrowsMessage<std::runtime_error>(HasSubstr("listed twice")));
}

TEST(AtlasPacking, EveryPictureIsWholeAndSurroundedByItsOwnEdge) {
    std::vector<Picture> pictures;
    for (int i = 0; i < 60; ++i) {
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
        for (int y = -1; y <= region.height(); ++y)
            for (int x = -1; x <= region.width(); ++x)
                ASSERT_EQ(atlas.page.pixel(region.topLeft() + QPoint(x, y)),
                          qRgba(std::clamp(x, 0, region.width() - 1), std::clamp(y, 0, region.height() - 1),
                                i, 128));
    }
    EXPECT_THROW(pack(pictures, {128, 128}), std::runtime_error);
}

} // namespace
} // namespace fretzel::test
