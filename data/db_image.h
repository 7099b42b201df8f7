#pragma once
// One named image: the raw file bytes of a shared image pack, or a decoded bitmap. The element of a
// subject's image store and of a question's own images.

#include "platform/base/cstring.h"
#include "platform/gfx/bitmap.h"

#include <cstdint>
#include <vector>

class CDBImage {
public:
    CDBImage() = default;
    CDBImage(CString name, std::vector<std::uint8_t> data)
        : m_strName(std::move(name))
        , m_hData(std::move(data))
    {
    }
    CDBImage(CString name, HBITMAP bitmap)
        : m_strName(std::move(name))
        , m_hBitmap(std::move(bitmap))
    {
    }
    virtual ~CDBImage() = default;

    CString m_strName; // the key the image is filed under
    std::vector<std::uint8_t> m_hData; // raw image file bytes (images of the shared packs)
    HBITMAP m_hBitmap; // decoded bitmap (decoded images)
};
