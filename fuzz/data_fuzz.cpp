// libFuzzer target for the readers of outside data: the container reader and the catalogue parser. The
// first byte chooses: even, the rest is a container file, read and extracted as a shared pack (which keeps
// images raw: decoding them is the picture library's business, not this reader's); odd, the rest is a
// deciphered catalogue text.

#include "app/globals.h"
#include "data/catalogue.h"
#include "data/data_messages.h"
#include "data/extract_files.h"
#include "data/km.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace {

// A program folder without packs, and one file the container inputs are written to.
const std::string& WorkFolder()
{
    static const std::string folder = [] {
        // In memory where there is such a folder: every save syncs its file and folder.
        std::string pattern = std::string(::access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp") + "/studio-fuzz-XXXXXX";
        return std::string(::mkdtemp(pattern.data()) ? pattern : "/tmp");
    }();
    return folder;
}

void ReadContainer(const std::uint8_t* data, size_t size)
{
    std::string path = WorkFolder() + "/pack.dll";
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        std::abort();
    std::fwrite(data, 1, size, file);
    std::fclose(file);

    CKM subject;
    g_pCurKM = &subject;
    CExtractFiles pack(path.c_str());
    std::vector<FileInfo> list;
    if (pack.ReadFileList(list)) {
        pack.m_bSharePack = TRUE;
        pack.Extract(list, "notused");
    }
    g_pCurKM = nullptr;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    g_appPath = WorkFolder().c_str();
    SetDataMessageHandler([](const char*) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    if (data[0] % 2 == 0) {
        ReadContainer(data + 1, size - 1);
    } else {
        LoadCatalogueText(std::string_view(reinterpret_cast<const char*>(data + 1), size - 1));
        FreeCourseRecords();
    }
    return 0;
}
