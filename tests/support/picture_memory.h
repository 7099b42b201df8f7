#pragma once
// A memory of decoded pictures for a test process that opens the same pictures again and again: the bank
// plays each question's demonstration and then its learner rounds, and each opening decodes the question's
// screens anew. While it lives, every picture decoded later is decoded once and copied after that.

#include "platform/gfx/decoded_picture_memory.h"

#include <cairo.h>
#include <sys/mman.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <map>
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
        std::lock_guard lock(m_mutex);
        auto found = m_kept.find(Key(bytes));
        if (found == m_kept.end() || !found->second.Fits(surface))
            return false;
        cairo_surface_flush(surface);
        std::memcpy(cairo_image_surface_get_data(surface), found->second.data, found->second.Length());
        cairo_surface_mark_dirty(surface);
        ++m_recalled;
        return true;
    }

    void Keep(std::span<const std::uint8_t> bytes, cairo_surface_t* surface) override
    {
        cairo_surface_flush(surface);
        Pixels pixels { .width = cairo_image_surface_get_width(surface),
            .height = cairo_image_surface_get_height(surface),
            .stride = cairo_image_surface_get_stride(surface) };
        std::lock_guard lock(m_mutex);
        if (m_kept.contains(Key(bytes)))
            return;
        pixels.data = m_store.Take(pixels.Length());
        if (!pixels.data)
            return;
        std::memcpy(pixels.data, cairo_image_surface_get_data(surface), pixels.Length());
        m_kept.emplace(std::string(Key(bytes)), pixels);
    }

    // Lets go of every picture kept, so that the memory holds no more than the pictures of what is played next.
    void Forget()
    {
        std::lock_guard lock(m_mutex);
        m_kept.clear();
        m_store.Clear();
    }

    // How many decodings were spared so far.
    int Recalled() const { return m_recalled; }

private:
    struct Pixels {
        int width { 0 };
        int height { 0 };
        int stride { 0 };
        unsigned char* data { nullptr };
        size_t Length() const { return size_t(stride) * size_t(height); }
        bool Fits(cairo_surface_t* surface) const
        {
            return cairo_image_surface_get_width(surface) == width && cairo_image_surface_get_height(surface) == height
                && cairo_image_surface_get_stride(surface) == stride;
        }
    };

    // The kept pixels' memory: large blocks in huge pages, handed out in order and all taken back at once.
    // After Forget the next class's pictures are written over the last one's, where fresh memory would stop
    // at each of its small pages, which costs more than copying the picture.
    class Store {
    public:
        Store() = default;
        Store(const Store&) = delete;
        Store& operator=(const Store&) = delete;
        ~Store()
        {
            for (const Block& block : m_blocks)
                munmap(block.start, block.length);
        }

        // length bytes not handed out since the last Clear; nullptr when the system has none.
        unsigned char* Take(size_t length)
        {
            length = (length + 63) & ~size_t(63);
            for (Block& block : m_blocks) {
                if (block.length - block.used >= length) {
                    unsigned char* taken = block.start + block.used;
                    block.used += length;
                    return taken;
                }
            }
            const size_t blockLength = std::max(kBlock, (length + kHugePage - 1) & ~(kHugePage - 1));
            void* start = mmap(nullptr, blockLength, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
            if (start == MAP_FAILED)
                return nullptr;
            madvise(start, blockLength, MADV_HUGEPAGE);
            m_blocks.push_back({ static_cast<unsigned char*>(start), blockLength, length });
            return m_blocks.back().start;
        }
        void Clear()
        {
            for (Block& block : m_blocks)
                block.used = 0;
        }

    private:
        static constexpr size_t kHugePage = size_t(2) << 20;
        static constexpr size_t kBlock = size_t(32) << 20;
        struct Block {
            unsigned char* start;
            size_t length;
            size_t used;
        };
        std::vector<Block> m_blocks;
    };

    static std::string_view Key(std::span<const std::uint8_t> bytes)
    {
        return { reinterpret_cast<const char*>(bytes.data()), bytes.size() };
    }

    mutable std::mutex m_mutex;
    std::map<std::string, Pixels, std::less<>> m_kept;
    Store m_store;
    std::atomic<int> m_recalled { 0 };
};

} // namespace testsupport
