/*
 * Keeps images in an owning list and finds them through a map of plain pointers.
 */
#include "data/question_files.h"

void CQuestionFiles::AddImage(std::unique_ptr<CDBImage> image)
{
    // The name must already be lower-case, as FindImage lowers only its own argument.
    m_images[image->m_strName] = image.get();
    m_imageList.push_back(std::move(image));
}

HBITMAP CQuestionFiles::FindImage(const char* name) const
{
    CString key(name);
    auto found = m_images.find(key.MakeLower());
    return found == m_images.end() ? nullptr : found->second->m_hBitmap;
}

void CQuestionFiles::FreeOwnImages()
{
    m_images.clear();
    m_imageList.clear();
}
