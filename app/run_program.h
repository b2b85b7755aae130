#pragma once
// Start-up, the message loop and the exit step, for a QApplication that exists.
// Returns the exit code: 0 from exitButton and when the last window closes.
int runProgram();

// The font of every window's captions: the Chinese font the set-up installs, 11 pixels high, for
// which the controls are placed.
void useProgramFont();
