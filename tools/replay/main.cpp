/*
 * Hands the arguments after the program's name to `run`.
 */
#include "replay/Replay.h"

#include <iostream>

int main(int argc, char** argv) {
    return fretzel::replay::run({argv + 1, argv + argc}, std::cout, std::cerr);
}
