/*
 * Command line tool that turns manifests, scores and built-in fonts into asset files. The first
 * argument picks an entry of COMMANDS, whose function gets the arguments after it. The exit code
 * is 0 when the command is done, 1 after an exception and 2 when no command fits.
 */
#include "assets/Atlas.h"
#include "assets/BitmapFont.h"
#include "assets/ContactSheet.h"
#include "assets/Files.h"
#include "assets/Jingle.h"

#include <QGuiApplication>

#include <iostream>

using namespace fretzel::assets;

namespace {

std::vector<Picture> renderManifest(const QString& path) {
    return render(readManifest(path, FRETZEL_PALETTE), FRETZEL_RENDER_CACHE);
}

void makeAtlas(const QStringList& arguments) {
    writeAtlas(renderManifest(arguments[0]), arguments[1]);
}

void makePictures(const QStringList& arguments) {
    for (const Picture& picture : renderManifest(arguments[0])) {
        // A name with a dot is taken to bring its own extension: `icon` is written as `icon.png`,
        // `icon.jpg` stays as it is.
        const QString suffix = picture.name.contains('.') ? "" : ".png";
        writeImage(arguments[1] + '/' + picture.name + suffix, picture.image);
    }
}

void makeSheet(const QStringList& arguments) {
    writeImage(arguments[1], contactSheet(renderManifest(arguments[0])));
}

void makeFonts(const QStringList& arguments) {
    writeBitmapFonts(arguments[0]);
}

void makeJingle(const QStringList& arguments) {
    writeFile(arguments[1], playJingle(arguments[0]));
}

// The functions index their arguments unchecked and rely on main to compare the count with
// `parameters`, so that list must cover every index used.
struct Command {
    QString name;
    QStringList parameters;
    void (*run)(const QStringList& arguments);
};

const Command COMMANDS[] = {
    {"atlas", {"MANIFEST", "OUTPUT_BASE"}, makeAtlas},
    {"pictures", {"MANIFEST", "OUTPUT_FOLDER"}, makePictures},
    {"sheet", {"MANIFEST", "OUTPUT_PNG"}, makeSheet},
    {"fonts", {"OUTPUT_FOLDER"}, makeFonts},
    {"jingle", {"SCORE", "OUTPUT_WAV"}, makeJingle},
};

} // namespace

int main(int argc, char** argv) try {
    // Must come before the application is constructed, which is when Qt chooses its platform.
    qputenv("QT_QPA_PLATFORM", "offscreen"); // Fonts need a GUI application, but a build has no display.
    const QGuiApplication application(argc, argv);
    const QStringList arguments = QGuiApplication::arguments().mid(2);
    for (const Command& command : COMMANDS) {
        // Testing argc first keeps argv[1] from being read when no command was given.
        if (argc > 1 && command.name == argv[1] && arguments.size() == command.parameters.size()) {
            command.run(arguments);
            return 0;
        }
    }
    for (const Command& command : COMMANDS)
        std::cerr << "usage: fretzel-assets " << qPrintable(command.name + ' ' + command.parameters.join(' '))
                  << '\n';
    return 2;
} catch (const std::exception& error) {
    std::cerr << "error: " << error.what() << '\n';
    return 1;
}
