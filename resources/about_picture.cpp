// Embeds the about picture's PNG file byte for byte, so the program needs no file at run time.
#include "about_picture.h"

asm(R"(
    .section .rodata
    .global aboutPicture
    .type aboutPicture, @object
    .balign 16
aboutPicture:
    .incbin ")" KODREL_ABOUT_PICTURE_PNG R"("
aboutPictureEnd:
    .size aboutPicture, aboutPictureEnd - aboutPicture

    .global aboutPictureSize
    .type aboutPictureSize, @object
    .balign 4
aboutPictureSize:
    .int aboutPictureEnd - aboutPicture
    .size aboutPictureSize, 4
    .previous
)");
