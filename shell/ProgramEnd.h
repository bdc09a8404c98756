#pragma once
// How a program ends when it is asked to from outside: SIGTERM (a session's end, `kill`) and SIGINT (Ctrl+C
// in its terminal) end the event loop, so that the program ends as after its window was closed: its
// settings saved, the driver object freed and the simulated register's state written. A second signal of
// the same kind ends the program at once, as without this.

namespace tessarin {

// Called once by each program's start, on the GUI thread, with the application object made.
void EndOnTerminationSignals();

} // namespace tessarin
