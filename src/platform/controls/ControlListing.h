#pragma once

namespace fretzel {

class Stage;

/// Traces what can be read and pressed on the stage, bottom to top, so that a script can find its way:
///
///     [Stage] 640 412 Sign Up        a label: its middle, and its text on one line
///     [Stage] 1230 40 <skip-btn-std> an enabled button: its middle, and its style name or "button"
///     [Stage] end
///
/// What the user types into a text input is never listed.
void traceShownControls(Stage& stage);

} // namespace fretzel
