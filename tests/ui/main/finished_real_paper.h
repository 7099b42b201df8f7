#pragma once
// The answers of the sample course's paper of real files, as a learner who does every task leaves them.

#include "checkers/dbf/dbf_table.h"
#include "platform/base/cstring.h"
#include "platform/base/gbk.h"
#include "tests/checkers/dbf_writer.h"
#include "tests/checkers/ppt_records.h"
#include "tests/checkers/shell_link_writer.h"

#include <gsf/gsf-outfile-msole.h>
#include <gsf/gsf-outfile.h>
#include <gsf/gsf-output-stdio.h>
#include <gsf/gsf-utils.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace realpaper {

namespace fs = std::filesystem;

// What a learner who does every task of the paper leaves in the answer root, made from the paper's own
// materials there: the folder work of item 1, the finished document, presentation and workbook of items 2 to
// 4, the page's download, text and picture of item 5, and the tables and index of item 6.
class FinishedRealPaper {
public:
    explicit FinishedRealPaper(std::string root)
        : m_root(std::move(root))
    {
    }

    void Write() const
    {
        WorkTheFolders();
        for (const auto& [fixture, answer] :
            { std::pair { "word/done/word2003_01/word1_A.doc", "word2003_01/word1_A.doc" },
                std::pair { "excel/full/excel2003_01/考试.xls", "excel2003_01/考试.xls" } })
            fs::copy_file(
                std::string(STUDIO_CHECKER_FIXTURES) + "/" + fixture, At(answer), fs::copy_options::overwrite_existing);
        WriteThePresentation();
        SaveThePage();
        WorkTheTables();
    }

private:
    using Cells = std::vector<std::string>;

    std::string At(const std::string& relative) const { return m_root + "/" + relative; }

    void WorkTheFolders() const
    {
        fs::create_directories(At("xp_1/数码设备/手机"));
        fs::create_directories(At("xp_1/数码设备/摄影摄像/相机/数码相机"));
        fs::rename(At("xp_1/WinC"), At("xp_1/Photo"));
        std::ofstream(At("xp_1/Photo/照片记录.doc")).flush();
        fs::remove_all(At("xp_1/WinE"));
        fs::copy(At("xp_1/WinF"), At("xp_1/数码设备/摄影摄像/相机/数码相机/家用数码相机"), fs::copy_options::recursive);
        std::ofstream(At("xp_1/WinA/快捷1.lnk"), std::ios::binary)
            << test_lnk::ShellLink("C:\\Exam\\xp_1\\WINXP\\SHORTCUT1.wps", {});
    }

    // The presentation as the presentation program saves it, the clip art inserted from its gallery keeping
    // its name (the suite that made the checkers' fixtures keeps none): the slogan in 楷体 with blinds on
    // slide 1, the master's gradient behind every slide, the spinning clip art on slide 2, a picture on
    // slide 4 and its copy as slide 5.
    void WriteThePresentation() const
    {
        using namespace ppt_records;
        constexpr std::uint32_t kMaster = 0x80000000;
        const std::u16string lesson
            = u"第一课：交谈礼仪：交谈在一个人的学习，生活中是必不可少的。懂得交谈礼仪更好地沟通，"
              u"增进友谊。";
        auto sequence = [](const Bytes& effect) {
            return Timing(
                TimeNode({ { 20, 9 } }, { TimeNode({ { 20, 4 } }, { TimeNode({}, { TimeNode({}, { effect }) }) }) }));
        };
        auto text = [](int id, const std::u16string& words, int size, int font, bool bold) {
            return Shape(
                202, id, 0xA00, Properties({}), { Anchor(100, 100, 900, 300), TextBox(words, size, font, bold) });
        };
        auto picture = [](int id, std::initializer_list<Property> properties) {
            return Shape(75, id, 0xA00, Properties(properties), { Anchor(300, 500, 600, 400) });
        };
        const int kFollowTheMaster = 0x6; // background of the master, none of its shapes
        Bytes document = Document(1, { u"Arial", u"楷体" }, {}, { 4, 5, 6, 7, 8 }, { 2, 3 });
        Bytes master = Slide(0x03F8, 0, 0, {}, {}, Background({ { 0x180, 0, {} } }));
        Bytes titleMaster = Slide(
            0x03EE, kMaster, 0x7, {}, {}, Background({ { 0x180, 4, {} }, { 0x18B, 90u << 16, {} }, { 0x196, 1, {} } }));
        Bytes first = Slide(0x03EE, kMaster, kFollowTheMaster, {},
            { text(0x802, u"小学生文明礼仪", 40, 0, false), text(0x803, u"讲文明  树新风", 48, 1, true) },
            Background({}),
            sequence(TimeNode({ { 20, 1 }, { 9, 3 }, { 10, 5 }, { 11, 1 } }, { BeginDelay(0), Target(0x803) })));
        Bytes second = Slide(0x03EE, kMaster, kFollowTheMaster, {},
            { text(0xC02, u"文明礼仪从我做起", 32, 0, false), picture(0xC03, { { 0x381, 0, u"j0293238" } }) },
            Background({}), sequence(TimeNode({ { 20, 1 }, { 9, 8 }, { 11, 3 } }, { BeginDelay(0), Target(0xC03) })));
        Bytes third = Slide(
            0x03EE, kMaster, kFollowTheMaster, {}, { text(0x1002, u"礼仪小故事", 32, 0, false) }, Background({}));
        Bytes fourth = Slide(0x03EE, kMaster, kFollowTheMaster, {},
            { text(0x1402, lesson, 24, 0, false), picture(0x1403, {}) }, Background({}));
        Bytes fifth = Slide(0x03EE, kMaster, kFollowTheMaster, {},
            { text(0x1802, lesson, 24, 0, false), picture(0x1803, {}) }, Background({}));
        Streams streams = Presentation({ document, master, titleMaster, first, second, third, fourth, fifth });
        WriteCompoundFile(At("ppt2003_01/小学生文明礼仪.ppt"),
            { { "PowerPoint Document", streams.document }, { "Current User", streams.currentUser } });
    }

    static void WriteCompoundFile(
        const std::string& path, const std::vector<std::pair<const char*, ppt_records::Bytes>>& streams)
    {
        gsf_init();
        GsfOutput* sink = gsf_output_stdio_new(path.c_str(), nullptr);
        ASSERT_NE(sink, nullptr);
        GsfOutfile* root = gsf_outfile_msole_new(sink);
        for (const auto& [name, bytes] : streams) {
            GsfOutput* stream = gsf_outfile_new_child(root, name, FALSE);
            gsf_output_write(stream, bytes.size(), bytes.data());
            gsf_output_close(stream);
            g_object_unref(stream);
        }
        gsf_output_close(GSF_OUTPUT(root));
        g_object_unref(root);
        g_object_unref(sink);
    }

    void SaveThePage() const
    {
        fs::create_directories(At("Internet_01/考题"));
        fs::copy_file(At("Internet_01/资料/file3.zip"), At("Internet_01/考题/file3.zip"));
        fs::copy_file(At("Internet_01/banner_04.jpg"), At("Internet_01/考题/banner_04.jpg"));
        std::ofstream(At("Internet_01/考题/文本.txt"), std::ios::binary)
            << Utf8ToGbkLossy("活字印刷术，是一种古代印刷方法。\r\n下载资料 file3.zip\r\n");
    }

    // The product appended; the enterprises with more women than men copied in their numbers' order; the
    // index on the men's count.
    void WorkTheTables() const
    {
        const std::string folder = At("vfor_01/KSTK/");
        dbf::Table products = ReadTable(folder + "WriteB.DBF");
        std::vector<dbf::Row> rows = RowsOf(products);
        rows.push_back({ { "家电类", "LQ1600", "超薄彩电", "3580.50" } });
        WriteFile(folder + "WriteB.DBF", dbf::TableBytes(FieldsOf(products), rows));

        dbf::Table enterprises = ReadTable(folder + "QYB.DBF");
        std::vector<dbf::Row> copied;
        for (const dbf::Row& row : RowsOf(enterprises)) {
            if (std::stoi(row.cells[3]) > std::stoi(row.cells[2]))
                copied.push_back(row);
        }
        std::sort(
            copied.begin(), copied.end(), [](const dbf::Row& a, const dbf::Row& b) { return a.cells[0] < b.cells[0]; });
        WriteFile(folder + "CopyB.DBF", dbf::TableBytes(FieldsOf(enterprises), copied));
        WriteFile(folder + "IndexB.CDX", test_dbf::IndexFile("NUMBER", "男性职工"));
    }

    static dbf::Table ReadTable(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        dbf::ReadResult read = dbf::ReadTable(
            std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()), std::nullopt);
        EXPECT_TRUE(read.table) << path << ": " << read.error;
        return read.table.value_or(dbf::Table {});
    }

    static std::vector<dbf::FieldDef> FieldsOf(const dbf::Table& table)
    {
        std::vector<dbf::FieldDef> fields;
        for (const dbf::Field& field : table.fields)
            fields.push_back({ field.name, field.type, field.width, field.decimals });
        return fields;
    }

    // Each record as the table shows it: texts without their padding, numbers with their decimals.
    static std::vector<dbf::Row> RowsOf(const dbf::Table& table)
    {
        std::vector<dbf::Row> rows;
        for (const auto& record : table.records) {
            dbf::Row row;
            for (size_t i = 0; i < record.size(); ++i) {
                if (record[i].kind == dbf::Value::Kind::Text)
                    row.cells.push_back(CString(record[i].text.c_str()).TrimRight().str());
                else
                    row.cells.push_back(FormatNumber(record[i].number, table.fields[i].decimals));
            }
            rows.push_back(std::move(row));
        }
        return rows;
    }

    static std::string FormatNumber(double number, int decimals)
    {
        char text[64];
        std::snprintf(text, sizeof text, "%.*f", decimals, number);
        return text;
    }

    static void WriteFile(const std::string& path, const std::string& bytes)
    {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    }

    std::string m_root;
};

} // namespace realpaper
