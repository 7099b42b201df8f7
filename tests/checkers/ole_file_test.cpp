/*
 * Writes a small compound file with libgsf and reads it back through office::OleFile, so the
 * reader is tested against an independent writer. The fixture owns a scratch folder in which
 * WriteSample and WriteBytes place their files. One test covers lookups that succeed or come back
 * empty, the other files that Open must refuse with a reason.
 */
#include "checkers/office/ole_file.h"

#include <gsf/gsf-outfile-msole.h>
#include <gsf/gsf-outfile.h>
#include <gsf/gsf-output-stdio.h>
#include <gsf/gsf-utils.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

class OleFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id keeps test processes that run at the same time out of each other's
        // folder.
        m_folder = fs::temp_directory_path() / ("ole_file_test_" + std::to_string(::getpid()));
        fs::create_directories(m_folder);
    }
    void TearDown() override { fs::remove_all(m_folder); }

    // A compound file holding "WordDocument" and "ObjectPool/_1/Ole", written by the library's own writer.
    std::string WriteSample()
    {
        gsf_init();
        std::string path = (m_folder / "sample.doc").string();
        GsfOutput* sink = gsf_output_stdio_new(path.c_str(), nullptr);
        GsfOutfile* root = gsf_outfile_msole_new(sink);
        // The last argument tells a stream (FALSE) from a storage (TRUE), which can hold children
        // of its own.
        GsfOutput* word = gsf_outfile_new_child(root, "WordDocument", FALSE);
        gsf_output_write(word, 5, reinterpret_cast<const guint8*>("hello"));
        gsf_output_close(word);
        GsfOutput* pool = gsf_outfile_new_child(root, "ObjectPool", TRUE);
        GsfOutput* item = gsf_outfile_new_child(GSF_OUTFILE(pool), "_1", TRUE);
        GsfOutput* ole = gsf_outfile_new_child(GSF_OUTFILE(item), "Ole", FALSE);
        gsf_output_write(ole, 3, reinterpret_cast<const guint8*>("abc"));
        // Innermost first: a storage is closed after its children, and the root last, because
        // closing it writes the directory that describes them all.
        for (GsfOutput* output : { ole, item, pool, GSF_OUTPUT(root) })
            gsf_output_close(output);
        for (GsfOutput* output : { ole, item, pool, GSF_OUTPUT(root), sink })
            g_object_unref(output);
        return path;
    }

    std::string WriteBytes(const std::string& name, const std::string& bytes)
    {
        std::string path = (m_folder / name).string();
        // The stream is a temporary, closed at the end of this statement, so the bytes are on disk
        // before the path is returned. Binary mode keeps them unchanged.
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    fs::path m_folder;
};

TEST_F(OleFileTest, ReadsStreamsByPathAndListsStorages)
{
    auto file = office::OleFile::Open(WriteSample());
    ASSERT_TRUE(file);
    auto word = file->ReadStream("WordDocument");
    ASSERT_TRUE(word);
    EXPECT_EQ(std::string(word->begin(), word->end()), "hello");
    auto ole = file->ReadStream("ObjectPool/_1/Ole");
    ASSERT_TRUE(ole);
    EXPECT_EQ(std::string(ole->begin(), ole->end()), "abc");

    // WordDocument was written first but is listed second, so the expected order is not that of
    // creation.
    EXPECT_EQ(file->Children(), (std::vector<std::string> { "ObjectPool", "WordDocument" }));
    EXPECT_EQ(file->Children("ObjectPool"), std::vector<std::string> { "_1" });
    EXPECT_TRUE(file->HasStream("WordDocument"));
    EXPECT_FALSE(file->HasStream("ObjectPool")); // a storage, not a stream
    EXPECT_FALSE(file->ReadStream("ObjectPool/_1"));
    EXPECT_FALSE(file->ReadStream("1Table"));
    EXPECT_FALSE(file->ReadStream("WordDocument/inner"));
}

TEST_F(OleFileTest, AMissingDamagedOrForeignFileIsRefusedWithAReason)
{
    std::string sample = WriteSample();
    std::ifstream in(sample, std::ios::binary);
    std::string whole((std::istreambuf_iterator<char>(in)), {});

    // The cut at 600 bytes keeps the complete 512-byte header, so the signature still matches and
    // the damage has to be noticed further in.
    const std::pair<const char*, std::string> cases[] = {
        { "missing", (m_folder / "none.doc").string() },
        { "empty", WriteBytes("empty.doc", "") },
        { "text", WriteBytes("text.doc", "not a compound file at all") },
        { "truncated", WriteBytes("cut.doc", whole.substr(0, 600)) },
    };
    for (const auto& [what, path] : cases) {
        SCOPED_TRACE(what);
        // Declared inside the loop, so a reason left by the previous case cannot satisfy the check
        // below.
        std::string error;
        EXPECT_FALSE(office::OleFile::Open(path, &error));
        EXPECT_FALSE(error.empty());
    }
}

} // namespace
