/*
 * Keeps a subject's shared pictures as raw bytes under lower-case names and decodes each when it
 * is first asked for. Packs reach the store through AddRawImage, either at once or on the first
 * GetImage, which hands out copies of one cached decoding. Papers are also built here, item by
 * item.
 */
#include "data/km.h"

#include "data/data_messages.h"
#include "data/extract_files.h"
#include "platform/base/files.h"
#include "state/globals.h"

#include <utility>

namespace {

void TellPictureFile(const char* format, const CString& path)
{
    TellCourseFileDamage(CourseFileMessage(format, path.str()).c_str());
}

} // namespace

CKM::~CKM()
{
    ReleaseImages();
    FreeImageBlobs();
}

void CKM::LoadSharePacks(RawImageSink& store) { ReadSharePacks(g_appPath, store); }

void CKM::LoadSharePacksWhenNeeded() { m_pendingPackFolders.push_back(g_appPath); }

void CKM::LoadPendingSharePacks()
{
    // The list is emptied before reading starts, so a call made during the reading finds nothing
    // pending and no pack is read twice.
    std::vector<CString> folders = std::exchange(m_pendingPackFolders, {});
    for (const CString& programFolder : folders)
        ReadSharePacks(programFolder, *this);
}

void CKM::ReadSharePacks(const CString& programFolder, RawImageSink& store)
{
    CString folder = programFolder + "\\db\\share\\";
    for (const FolderEntry& entry : FindEntries((folder + "*.dll").view())) {
        if (entry.isFolder)
            continue;
        CExtractFiles reader(folder + entry.name.c_str());
        std::vector<FileInfo> list;
        if (!reader.ReadFileList(list)) {
            TellPictureFile(kPictureFileDamagedMessage, folder + entry.name.c_str());
            // An unreadable table skips the remaining packs too, while a failed extraction below
            // is told and the loop goes on.
            return;
        }
        reader.m_pImageSink = &store;
        if (!reader.Extract(list, "notused"))
            TellPictureFile(kPictureFilePartsMessage, folder + entry.name.c_str());
    }
}

HBITMAP CKM::GetImage(const char* name)
{
    LoadPendingSharePacks();
    CString key(name);
    auto found = m_images.find(key.MakeLower());
    if (found == m_images.end())
        return nullptr;
    HBITMAP bitmap = FirstDecoding(*found->second);
    if (bitmap)
        bitmap = bitmap->Copy();
    if (!bitmap)
        return nullptr;
    m_decodedImages.push_back(std::make_unique<CDBImage>(found->second->m_strName, bitmap));
    return bitmap;
}

// A menu's buttons ask for the same few pictures on every step that shows the menu: each is decoded once
// while the question is open, and every holder is handed a copy of its own.
HBITMAP CKM::FirstDecoding(const CDBImage& raw)
{
    auto [first, made] = m_firstDecodings.try_emplace(raw.m_strName);
    // A failed decoding stays cached as nullptr, so a broken picture is not tried again until the
    // cache entry goes.
    if (made)
        first->second = Bitmap::Decode(raw.m_hData);
    return first->second;
}

void CKM::ReleaseImages()
{
    m_decodedImages.clear();
    m_firstDecodings.clear();
}

void CKM::FreeImageBlobs()
{
    m_firstDecodings.clear();
    // The map only points into m_imageBlobs, so it is emptied before its targets are destroyed.
    m_images.clear();
    m_imageBlobs.clear();
}

void CKM::AddRawImage(const CString& name, std::vector<std::uint8_t> bytes)
{
    CString key(name);
    key.MakeLower();
    auto image = std::make_unique<CDBImage>(key, std::move(bytes));
    m_images[key] = image.get();
    // Without this, GetImage would go on copying the pixels of the replaced image.
    m_firstDecodings.erase(key);
    m_imageBlobs.push_back(std::move(image));
}

// Items of papers 7, 7 and 9 on an empty subject return a new paper, nullptr, then another new
// paper. For an existing paper, kind is ignored.
CTest* CKM::AddPaperItem(const CTestTM& item, int kind)
{
    bool received = false;
    // There is no early exit: papers sharing an id each get their own copy.
    for (auto& paper : m_tests) {
        if (paper->m_nId == item.m_nTestId) {
            paper->m_items.push_back(std::make_unique<CTestTM>(item));
            received = true;
        }
    }
    if (received)
        return nullptr;
    auto paper = std::make_unique<CTest>();
    paper->m_nKind = kind;
    paper->m_nId = item.m_nTestId;
    paper->m_nKmId = item.m_nKmId;
    paper->m_items.push_back(std::make_unique<CTestTM>(item));
    return m_tests.emplace_back(std::move(paper)).get();
}
