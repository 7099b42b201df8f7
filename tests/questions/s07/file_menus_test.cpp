// The Recycle Bin's menus and the folder tree's menu as the file questions show them, entry by entry, and
// the pictures of the shared packs that they show in place of a menu bar's item.

#include "tests/questions/s05/menu_entries.h"
#include "tests/questions/s07/file_question_fixture.h"

#include <gtest/gtest.h>

namespace {

using filetest::FileQuestionTest;
using menutest::MenuCase;

TEST(FileQuestionMenus, EachMenuHoldsItsEntriesAsStored)
{
    const MenuCase menus[] {
        { 196,
            { "[SUUMY", "32794 打开(O)", "33003 资源管理器(X)", "33004 清空回收站(B)", "-", "33005 创建快捷方式(S)",
                "-", "32788 属性(R)", "]" } },
        { 204, { "[SUMMY", "32997 还原(E)", "-", "32807 剪切(T)", "-", "32900 删除(D)", "-", "32788 属性(R)", "]" } },
        { 224,
            { "[SUMMY", "33269 展开(&A)", "-", "33271 资源管理器(&X)", "33272 打开(&O)", "33273 Dos 在这里",
                "33274 搜索(&E)...", "[用 CutFTP 上传", "33285 链接向导", "-", "]", "-", "32924 共享和安全(&H)...", "-",
                "[发送到(&N)", "33286 压缩(zipped)文件夹", "33287 我的文档", "33288 桌面快捷方式", "33289 邮件接收者",
                "33290 3.5 软盘 (A:)", "]", "-", "33278 剪切(&T)", "33414 复制(&C)", "-", "33280 删除(&D)",
                "33281 重命名(&M)", "-", "33283 属性(&R)", "]" } },
    };
    for (const MenuCase& menu : menus)
        EXPECT_EQ(menutest::Entries(menu.id), menu.entries) << "menu " << menu.id;
}

TEST_F(FileQuestionTest, TheItemPicturesTheQuestionsShowAreInTheSharedPacks)
{
    // Each with the size of the item it stands in for, as the item keeps its size when its pictures change.
    for (const char* item : { "btn_edit_03", "btn_edit_07", "btn_file_01_06" })
        for (const char* end : { "_in.jpg", "_out.jpg" }) {
            auto picture
                = [end](const std::string& stem) { return SharedImage(("menu_foldermain\\" + stem + end).c_str()); };
            HBITMAP shown = picture(item + std::string("_ck"));
            HBITMAP usual = picture(item);
            ASSERT_NE(shown, nullptr) << item << "_ck" << end;
            ASSERT_NE(usual, nullptr) << item << end;
            EXPECT_EQ(GetBitmapSize(shown).cx, GetBitmapSize(usual).cx) << item << end;
            EXPECT_EQ(GetBitmapSize(shown).cy, GetBitmapSize(usual).cy) << item << end;
        }
}

} // namespace
