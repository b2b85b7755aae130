#pragma once
// Work that the window only shows when it is done (a run of the statements as the user types)
// gives way to the window's thread when the processors are busy, so that keys stay quick.

// Lowers the calling thread's priority for good (nice 10 unless it is lower already): only a
// thread that does nothing but such work calls it.
void giveWayToTheWindow();
