#pragma once
// The program's image decoding runs inside a session: the picture object starts one when the
// program starts and stops it at exit. Pictures are drawn only while their session runs.
#include <cstdint>

using ImagingToken = std::uint32_t;

// Starts a session; 0 when this platform cannot decode PNG pictures.
ImagingToken startImaging();
// Ends the session of token. 0 and tokens already stopped are ignored.
void stopImaging(ImagingToken token);
// True while the session of token runs.
bool imagingRunning(ImagingToken token);
