#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace fretzel::replay {

/// Runs one command line, given without the program's name, and returns the exit code. The result goes to
/// `out` as JSON, and a failure to `errors` as one line.
[[nodiscard]] int run(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& errors);

} // namespace fretzel::replay
