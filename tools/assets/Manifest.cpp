/*
 * Turns the rows of a manifest into drawings with their SVG text already expanded. Values build up
 * in layers: a density of 1, the palette, the `defaults` rows, then the drawing's own assignments.
 */
#include "assets/Manifest.h"

#include "assets/Failure.h"
#include "assets/Template.h"

#include <QDir>

#include <algorithm>

namespace fretzel::assets {

std::vector<Drawing> readManifest(const QString& path, const QString& palettePath) {
    Variables defaults{{"density", "1"}};
    for (const QStringList& row : readRows(palettePath, {}))
        defaults = withAssignments(defaults, row);

    std::vector<Drawing> drawings;
    for (const QStringList& row : readRows(path, defaults)) {
        const QString& name = row.first();
        // Applies to the rows below it; drawings already listed keep the values they were expanded
        // with.
        if (name == "defaults") {
            defaults = withAssignments(defaults, row.sliced(1));
            continue;
        }
        if (row.size() < 2)
            fail(path + ": " + name + " has no source");
        if (std::ranges::count(drawings, name, &Drawing::name) > 0)
            fail(path + ": " + name + " is listed twice");
        const Variables variables = withAssignments(defaults, row.sliced(2));
        // The source path is relative to the manifest's folder, not to the working directory.
        drawings.push_back({name, expandTemplate(QFileInfo(path).dir().filePath(row[1]), variables),
                            evaluate("density", variables)});
    }
    return drawings;
}

} // namespace fretzel::assets
