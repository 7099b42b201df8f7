#pragma once
// A subject of the catalogue: its chapters, video lessons and exam papers, and the store of shared images
// that the simulated screens ask for by name ("menu_smenu\btn_start_out.jpg").

#include "data/course_records.h"
#include "data/db_image.h"
#include "data/extract_files.h"
#include "platform/base/cstring.h"
#include "platform/gfx/bitmap.h"

#include <map>
#include <memory>
#include <vector>

class CKM : public RawImageSink {
public:
    CKM() = default;
    virtual ~CKM();
    CKM(const CKM&) = delete;
    CKM& operator=(const CKM&) = delete;

    // Reads every image pack "db\share\*.dll" of the program folder into store, raw. A pack whose table
    // cannot be read ends the reading with a message.
    void LoadSharePacks(RawImageSink& store);
    // The same, left until this store is first asked for an image: the start of the program needs none.
    // The program folder is the one of now.
    void LoadSharePacksWhenNeeded();
    // Reads the packs left for later, if any.
    void LoadPendingSharePacks();
    // The named image (any case), a bitmap of its own; nullptr when it is unknown or no picture. The
    // subject keeps the bitmap until ReleaseImages.
    HBITMAP GetImage(const char* name);
    // Lets go of every image GetImage handed out.
    void ReleaseImages();
    // Forgets every raw image of the store.
    void FreeImageBlobs();

    // Files a raw image under the lower case of name, replacing one of the same name in the map.
    void AddRawImage(const CString& name, std::vector<std::uint8_t> bytes) override;

    // Gives every paper of the item's paper id a copy of the item. When the subject has no such paper, a
    // new paper of the kind is made with the item as its first and returned; otherwise the answer is nullptr.
    CTest* AddPaperItem(const CTestTM& item, int kind);

    int m_nId { 0 };
    CString m_strName;
    int m_nVersion { 0 };
    std::vector<std::unique_ptr<CZhangjie>> m_chapters;
    std::vector<std::unique_ptr<CVideo>> m_videos;
    std::vector<std::unique_ptr<CTest>> m_tests; // in order of creation; a paper's position names it

    std::map<CString, CDBImage*> m_images; // lower-case name -> raw image
    std::vector<std::unique_ptr<CDBImage>> m_imageBlobs; // every raw image filed, replaced ones too
    std::vector<std::unique_ptr<CDBImage>> m_decodedImages; // the images GetImage handed out

private:
    void ReadSharePacks(const CString& programFolder, RawImageSink& store);

    // The pixels of raw, decoded when first asked for since ReleaseImages; nullptr when it is no picture.
    HBITMAP FirstDecoding(const CDBImage& raw);

    std::vector<CString> m_pendingPackFolders; // a program folder for each reading left for later
    std::map<CString, HBITMAP> m_firstDecodings; // lower-case name -> its pixels as first decoded
};
