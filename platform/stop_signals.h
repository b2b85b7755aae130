#pragma once
// A run that leaves files and a process behind (the assembler's run folder and its engine) must
// end them also when the user interrupts or terminates the program. While a StopSignals lives,
// SIGINT, SIGTERM and SIGHUP only note that they came; the run asks stopSignalCame() as it waits,
// stops its engine and removes its files. When the StopSignals goes, the handlers the program had
// come back and a signal that came is raised again, so the program ends as it would have.
class StopSignals {
public:
    StopSignals();
    ~StopSignals();
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;
};

// Whether one of those signals came while a StopSignals lived.
bool stopSignalCame();
