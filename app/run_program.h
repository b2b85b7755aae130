#pragma once
// Start-up, the message loop and the exit step, for a QApplication that exists.
// Returns the exit code: 0 from exitButton and when the last window closes.
int runProgram();
