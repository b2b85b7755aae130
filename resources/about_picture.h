#pragma once
// The about picture: a 549 x 405 PNG with an alpha channel, drawn by tools/draw_about_picture.cpp
// and embedded in the program as it is.
#include <cstdint>

extern "C" const unsigned char aboutPicture[];
extern "C" const std::uint32_t aboutPictureSize;
