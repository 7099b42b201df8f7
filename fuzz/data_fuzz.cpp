// libFuzzer target for the readers of outside data: the container reader and the catalogue parser. The
// first byte chooses: even, the rest is a container file, read and extracted as a shared pack (which keeps
// images raw: decoding them is the picture library's business, not this reader's); odd, the rest is a
// deciphered catalogue text.

#include "data/catalogue.h"
#include "data/data_messages.h"
#include "data/extract_files.h"
#include "data/km.h"
#include "fuzz/work_folder.h"
#include "state/globals.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

void ReadContainer(const std::uint8_t* data, size_t size)
{
    std::string path = FuzzWorkFolder() + "/pack.dll";
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        std::abort();
    std::fwrite(data, 1, size, file);
    std::fclose(file);

    CKM subject;
    CExtractFiles pack(path.c_str());
    std::vector<FileInfo> list;
    if (pack.ReadFileList(list)) {
        pack.m_pImageSink = &subject;
        pack.Extract(list, "notused");
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    g_appPath = FuzzWorkFolder().c_str();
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
