#pragma once
// A program folder of its own for each data test, filled with the course builder's library: the catalogue,
// containers and other data files are written into a fresh temporary folder. The course records are freed
// and the messages the data layer showed are collected.

#include "data/catalogue.h"
#include "data/data_messages.h"
#include "data/globals.h"
#include "tests/state/program_folder_fixture.h"
#include "tools/mkcourse/container.h"
#include "tools/mkcourse/picture.h"

#include <string>
#include <vector>

class CourseFolderTest : public ProgramFolderTest {
protected:
    void SetUp() override
    {
        ProgramFolderTest::SetUp();
        Messages().clear();
        SetDataMessageHandler([](const char* text) { Messages().push_back(text); });
    }
    void TearDown() override
    {
        SetDataMessageHandler(nullptr);
        FreeCourseRecords();
        ProgramFolderTest::TearDown();
    }

    static std::vector<std::string>& Messages()
    {
        static std::vector<std::string> messages;
        return messages;
    }

    // Writes bytes to a file of the program folder ("db/main.dll") and returns its full path.
    std::string WriteProgramFile(const std::string& relative, std::string_view bytes)
    {
        std::string path = m_dir / relative;
        EXPECT_TRUE(mkcourse::WriteFileBytes(path, bytes)) << path;
        return path;
    }

    // Enciphers a UTF-8 catalogue text into "db/main.dll" and loads it.
    void LoadCatalogue(const std::string& text)
    {
        WriteProgramFile("db/main.dll", mkcourse::EncipherText(text));
        Globals::LoadKMFromXML();
    }

    static std::string Jpeg(std::uint32_t rgb = 0x3A6EA5, int width = 16, int height = 12)
    {
        return mkcourse::SolidPicture(width, height, rgb);
    }
};
