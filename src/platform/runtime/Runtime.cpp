/*
 * Keeps one process-wide pointer to the installed devices. The `Devices` constructor sets it and
 * the destructor clears it; a second set, or access without one, aborts the program.
 */
#include "platform/runtime/Runtime.h"

#include <QtGlobal>

namespace fretzel {
namespace {

Devices* installedDevices = nullptr;

} // namespace

Devices::Devices() {
    if (installedDevices)
        qFatal("A set of devices is installed already.");
    installedDevices = this;
}

Devices::~Devices() {
    installedDevices = nullptr;
}

bool Runtime::isInstalled() {
    return installedDevices != nullptr;
}

Devices& Runtime::devices() {
    if (!installedDevices)
        qFatal("No devices are installed.");
    return *installedDevices;
}

} // namespace fretzel
