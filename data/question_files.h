#pragma once
// What a question's container yields: its own screenshots, decoded when the container is read, and its
// step file and demonstration script as stored (still enciphered). The question object is one; the
// container reader files into it.

#include "data/db_image.h"
#include "platform/base/cstring.h"
#include "platform/gfx/bitmap.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class CQuestionFiles {
public:
    CQuestionFiles() = default;
    virtual ~CQuestionFiles() = default;
    CQuestionFiles(const CQuestionFiles&) = delete;
    CQuestionFiles& operator=(const CQuestionFiles&) = delete;

    // Files an image under its name; a later image of the same name wins in the map, both stay owned.
    void AddImage(std::unique_ptr<CDBImage> image);
    // The bitmap of an own image, looked up without regard to case; nullptr when there is none.
    HBITMAP FindImage(const char* name) const;
    // Lets go of every own image.
    void FreeOwnImages();

    std::map<CString, CDBImage*> m_images; // lower-case entry name -> image
    std::vector<std::unique_ptr<CDBImage>> m_imageList; // every image, owned
    std::optional<std::string> m_stepFile; // the entry "course.dat"
    std::optional<std::string> m_demoScript; // the entry "slide.dat"
};
