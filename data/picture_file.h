#pragma once
// Loading a picture file (JPEG, GIF, BMP or PNG, recognised by its content) into a bitmap.

#include "platform/gfx/bitmap.h"

// The picture of the file, or nullptr when the file is missing, empty or no picture. The caller owns the
// bitmap.
HBITMAP LoadPictureFile(const char* path);
