#pragma once
// The most pixels a decoded picture may have (Bitmap::Decode refuses a larger one before taking its
// memory): 4096 x 4096 unless lowered for the whole process. A fuzz target lowers it so that each input's
// pixels are few and it tries many inputs a second; it is never raised past 4096 x 4096.

long long DecodedPixelLimit();
void LimitDecodedPixels(long long pixels);
