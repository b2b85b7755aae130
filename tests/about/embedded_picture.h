#pragma once
// The embedded about picture, and pictures made from it, for the about tests.
#include "resources/about_picture.h"

#include <QByteArray>
#include <QImage>

inline QByteArray embeddedPicture()
{
    return QByteArray(reinterpret_cast<const char*>(aboutPicture), aboutPictureSize);
}

inline QImage embeddedImage()
{
    return QImage::fromData(embeddedPicture(), "PNG");
}
