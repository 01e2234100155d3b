#pragma once

// SIGTERM and SIGINT for a console program: instead of ending the process
// where it stands (leaving a run log cut mid-line and the run's temporary
// files), the signal asks the running generation to stop, as the window's
// Stop does; the run then ends, says so in its log and removes what it had
// begun. A second signal of the same kind ends the process at once.
class StopSignals
{
public:
    // Installs the handlers; call once, before the run.
    static void install();
    // True once a signal asked to stop.
    static bool requested();
    // The signal that asked, 0 when none did.
    static int signal();
};
