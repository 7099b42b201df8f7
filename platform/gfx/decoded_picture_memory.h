#pragma once
// Where the pixels of pictures decoded later (Bitmap::DecodeLater) may be found decoded already, by their
// compressed bytes: a process that opens the same pictures over and over (the tests that play every
// question many times) keeps them there, and each bitmap is filled with a copy of its own instead of being
// decoded again. The program keeps none: it opens a question's screens once.

#include <cstdint>
#include <span>

typedef struct _cairo_surface cairo_surface_t;

// Called from any thread that decodes.
class DecodedPictureMemory {
public:
    virtual ~DecodedPictureMemory() = default;
    // Fills surface (the picture's size) with the pixels kept for bytes; false when none are.
    virtual bool Recall(std::span<const std::uint8_t> bytes, cairo_surface_t* surface) = 0;
    // Keeps the pixels just decoded whole from bytes into surface.
    virtual void Keep(std::span<const std::uint8_t> bytes, cairo_surface_t* surface) = 0;
};

// The memory every picture decoded later consults from now on; nullptr: none (as at start).
void UseDecodedPictureMemory(DecodedPictureMemory* memory);
