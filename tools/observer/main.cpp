// Watches an X display as a high-speed camera would, for scripts/measure.
//
//     fretzel-observer X Y WIDTH HEIGHT RRGGBB
//
// Prints a line each time that something is drawn: the time in ms since 1970, and how many pixels of the area
// then have the colour. The first line tells how the display was found.

#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>

#include <chrono>
#include <iomanip>
#include <iostream>
#include <string>

namespace {

struct Probe {
    int x, y, width, height;
    unsigned long color;
};

int matchingPixels(Display* display, const Probe& probe) {
    constexpr unsigned long RGB = 0xFFFFFF;
    XImage* image = XGetImage(display, DefaultRootWindow(display), probe.x, probe.y, unsigned(probe.width),
                              unsigned(probe.height), RGB, ZPixmap);
    int count = 0;
    for (int y = 0; y < probe.height; ++y)
        for (int x = 0; x < probe.width; ++x)
            count += XGetPixel(image, x, y) == probe.color;
    XDestroyImage(image);
    return count;
}

[[noreturn]] void observe(const Probe& probe) {
    Display* display = XOpenDisplay(nullptr);
    int firstEvent = 0;
    int firstError = 0;
    if (!display || !XDamageQueryExtension(display, &firstEvent, &firstError))
        throw std::runtime_error("there is no display that reports its changes");
    // Reports at once, and then only after each subtraction: frames that come too fast are not counted.
    const Damage damage = XDamageCreate(display, DefaultRootWindow(display), XDamageReportNonEmpty);

    std::cout << std::fixed << std::setprecision(1);
    for (XEvent event;;) {
        XNextEvent(display, &event);
        if (event.type != firstEvent + XDamageNotify)
            continue;
        XDamageSubtract(display, damage, None, None);
        const int count = matchingPixels(display, probe);
        // Taken last, so that nothing seems to be there earlier than it was.
        const std::chrono::duration<double, std::milli> now =
            std::chrono::system_clock::now().time_since_epoch();
        std::cout << now.count() << ' ' << count << std::endl;
    }
}

} // namespace

int main(int argc, char** argv) try {
    if (argc != 6)
        throw std::runtime_error("give X Y WIDTH HEIGHT RRGGBB");
    observe({std::stoi(argv[1]), std::stoi(argv[2]), std::stoi(argv[3]), std::stoi(argv[4]),
             std::stoul(argv[5], nullptr, 16)});
} catch (const std::exception& error) {
    std::cerr << "fretzel-observer: " << error.what() << '\n';
    return 1;
}
