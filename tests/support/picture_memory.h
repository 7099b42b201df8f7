#pragma once
// A memory of decoded pictures for a test process that opens the same pictures again and again: the bank
// plays each question's demonstration and then its learner rounds, and each opening decodes the question's
// screens anew. While it lives, every picture decoded later is decoded once and copied after that.

#include "platform/gfx/decoded_picture_memory.h"

#include <cairo.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace testsupport {

class PictureMemory : public DecodedPictureMemory {
public:
    PictureMemory() { UseDecodedPictureMemory(this); }
    ~PictureMemory() override { UseDecodedPictureMemory(nullptr); }
    PictureMemory(const PictureMemory&) = delete;
    PictureMemory& operator=(const PictureMemory&) = delete;

    bool Recall(std::span<const std::uint8_t> bytes, cairo_surface_t* surface) override
    {
        std::shared_ptr<const Pixels> kept;
        {
            std::lock_guard lock(m_mutex);
            auto found = m_kept.find(Key(bytes));
            if (found == m_kept.end())
                return false;
            kept = found->second;
        }
        if (!kept->Fits(surface))
            return false;
        cairo_surface_flush(surface);
        std::memcpy(cairo_image_surface_get_data(surface), kept->data.data(), kept->data.size());
        cairo_surface_mark_dirty(surface);
        ++m_recalled;
        return true;
    }

    void Keep(std::span<const std::uint8_t> bytes, cairo_surface_t* surface) override
    {
        cairo_surface_flush(surface);
        auto pixels = std::make_shared<Pixels>();
        pixels->width = cairo_image_surface_get_width(surface);
        pixels->height = cairo_image_surface_get_height(surface);
        pixels->stride = cairo_image_surface_get_stride(surface);
        const unsigned char* data = cairo_image_surface_get_data(surface);
        const size_t length = size_t(pixels->stride) * size_t(pixels->height);
        std::lock_guard lock(m_mutex);
        // Memory let go of by Forget is written again: fresh memory would stop at each of its pages.
        auto spare
            = std::find_if(m_spare.begin(), m_spare.end(), [length](const auto& d) { return d.size() == length; });
        if (spare != m_spare.end()) {
            pixels->data = std::move(*spare);
            m_spare.erase(spare);
        }
        pixels->data.assign(data, data + length);
        m_kept.try_emplace(std::string(Key(bytes)), std::move(pixels));
    }

    // Lets go of every picture kept, so that the memory holds no more than the pictures of what is played next.
    void Forget()
    {
        std::lock_guard lock(m_mutex);
        for (auto& [bytes, pixels] : m_kept)
            if (pixels.use_count() == 1)
                m_spare.push_back(std::move(pixels->data));
        m_kept.clear();
    }

    // How many decodings were spared so far.
    int Recalled() const { return m_recalled; }

private:
    struct Pixels {
        int width { 0 };
        int height { 0 };
        int stride { 0 };
        std::vector<unsigned char> data;
        bool Fits(cairo_surface_t* surface) const
        {
            return cairo_image_surface_get_width(surface) == width && cairo_image_surface_get_height(surface) == height
                && cairo_image_surface_get_stride(surface) == stride;
        }
    };

    static std::string_view Key(std::span<const std::uint8_t> bytes)
    {
        return { reinterpret_cast<const char*>(bytes.data()), bytes.size() };
    }

    mutable std::mutex m_mutex;
    std::map<std::string, std::shared_ptr<Pixels>, std::less<>> m_kept;
    std::vector<std::vector<unsigned char>> m_spare; // pixel memory to write again
    std::atomic<int> m_recalled { 0 };
};

} // namespace testsupport
