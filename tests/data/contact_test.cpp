#include "data/contact.h"
#include "platform/base/gbk.h"
#include "tests/data/course_fixture.h"

#include <algorithm>
#include <filesystem>

namespace {

class ContactTest : public CourseFolderTest {
protected:
    void SetUp() override
    {
        CourseFolderTest::SetUp();
        g_contactText.Empty();
    }
    void TearDown() override
    {
        g_contactText.Empty();
        CourseFolderTest::TearDown();
    }

    // What a page footer receives, in UTF-8.
    std::string Footer()
    {
        std::string path = m_dir / "page.htm";
        FILE* page = std::fopen(path.c_str(), "wb");
        WriteContactInfo(page);
        std::fclose(page);
        return GbkToUtf8Lossy(m_dir.Read("page.htm"));
    }

    void WriteSettings(const std::string& contact)
    {
        WriteProgramFile("cfg.ini", Utf8ToGbkLossy("[Version]\r\nContact=" + contact + "\r\n"));
    }
};

struct ContactCase {
    const char* name;
    const char* settings; // Contact of cfg.ini, nullptr for none
    const char* contactDat; // INI text of contact.dat, nullptr for no file
    const char* leftOver; // a contact.ini left in the learner folder, nullptr for none
    const char* expected; // nullptr: the built-in text
};

const ContactCase kCases[] = {
    { "built in", nullptr, nullptr, nullptr, nullptr },
    { "settings", "<div>电话 1</div>", nullptr, nullptr, "<div>电话 1</div>" },
    { "contact dat wins", "<div>a</div>", "[Version]\nContact=<div>联系 b</div>\n", nullptr, "<div>联系 b</div>" },
    { "contact dat without the key", "<div>a</div>", "[Other]\nx=1\n", nullptr, nullptr },
    { "left over ini is read", nullptr, "[Version]\nContact=<p>dat</p>\n", "[Version]\r\nContact=<p>left</p>\r\n",
        "<p>left</p>" },
    { "left over ini without contact dat", "<p>cfg</p>", nullptr, "[Version]\r\nContact=<p>left</p>\r\n",
        "<p>cfg</p>" },
};

class ContactCaseTest : public ContactTest, public ::testing::WithParamInterface<ContactCase> { };

TEST_P(ContactCaseTest, FooterCarriesTheRightText)
{
    const ContactCase& c = GetParam();
    if (c.settings)
        WriteSettings(c.settings);
    if (c.contactDat)
        WriteProgramFile("contact.dat", mkcourse::EncipherText(c.contactDat));
    if (c.leftOver)
        WriteProgramFile("resource/contact.ini", c.leftOver);
    EXPECT_EQ(Footer(), c.expected ? c.expected : kBuiltInContactText);
    EXPECT_FALSE(std::filesystem::exists(m_dir / "resource/contact.ini"));
}

INSTANTIATE_TEST_SUITE_P(Cases, ContactCaseTest, ::testing::ValuesIn(kCases), [](const auto& info) {
    std::string name = info.param.name;
    std::replace(name.begin(), name.end(), ' ', '_');
    return name;
});

// The text is looked up once and kept: a later change of the files is not seen.
TEST_F(ContactTest, TheTextIsKeptForTheProcess)
{
    WriteSettings("<i>one</i>");
    EXPECT_EQ(Footer(), "<i>one</i>");
    WriteSettings("<i>two</i>");
    EXPECT_EQ(Footer(), "<i>one</i>");
}

TEST_F(ContactTest, ALongTextIsCutAt1023GbkBytes)
{
    std::string chinese;
    for (int i = 0; i < 600; ++i)
        chinese += "联";
    WriteSettings(chinese);
    std::string footer = Footer();
    EXPECT_EQ(GbkByteLength(footer), 1022u); // 511 characters: a 512th would need byte 1024
}

} // namespace
