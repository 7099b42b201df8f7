// A new file type in the folder options: Tools > Folder Options, the File Types page, New, the extension
// "WTS" and its type "文本文档", then Advanced, Change Icon, an icon, and every dialog confirmed and closed. Its
// buttons are drawn without WS_CLIPSIBLINGS.
#include "questions/kit/dialog_foot.h"
#include "questions/s12/folder_steps.h"

namespace ctm1411 {

constexpr Box kOptionsClose = Xy(371, 392, 17, 38);
constexpr Box kNewTypeClose = Xy(354, 375, 46, 67);
constexpr Box kEditTypeClose = Xy(383, 404, 76, 97);

// The dialogs' feet: Folder Options, New Extension (its OK and Cancel lower once Advanced shows the type
// list), Edit File Type (a pixel lower on its last step) and Change Icon.
constexpr DialogFoot kOptions {
    .ok = Unclipped({ 153, 453, "btn_ok" }), .cancel = Unclipped({ 234, 453, "btn_qx" }), .close = kOptionsClose
};
constexpr DialogFoot kNewType {
    .ok = Unclipped({ 213, 113, "btn_ok" }), .cancel = Unclipped({ 294, 113, "btn_qx" }), .close = kNewTypeClose
};
constexpr DialogFoot kNewTypeAdvanced {
    .ok = Unclipped({ 213, 141, "btn_ok" }), .cancel = Unclipped({ 294, 141, "btn_qx" }), .close = kNewTypeClose
};
constexpr DialogFoot kEditType {
    .ok = Unclipped({ 241, 333, "btn_ok" }), .cancel = Unclipped({ 322, 333, "btn_qx" }), .close = kEditTypeClose
};
constexpr DialogFoot kEditTypeLast {
    .ok = Unclipped({ 241, 334, "btn_ok" }), .cancel = Unclipped({ 322, 334, "btn_qx" }), .close = kEditTypeClose
};
constexpr DialogFoot kIcon { .ok = Unclipped({ 252, 481, "btn_ok1" }),
    .cancel = Unclipped({ 333, 481, "btn_qx1" }),
    .close = Xy(395, 416, 165, 186) };

class CTM1411 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        std::vector<Rule> rows;
        switch (n) {
        case 1:
            rows = ToolsItemRows(FolderBar(frame, n), 4, MethodNext(1)); // 文件夹选项(O)...
            break;
        case 2:
            rows = kOptions.Rows(ClickOn(Unclipped(Blinking({ 119, 49, "btn_file" })), MethodNext(1)), 1);
            break;
        case 3:
            rows = kOptions.Rows(ClickOn(Unclipped(Blinking({ 215, 245, "btn_new" })), MethodNext(1)), 1);
            break;
        case 4: {
            const Gate named = Reads(Edit(frame, { 157, 83, 208, 100 }), "WTS");
            rows = kNewType.Rows(
                {
                    GatedClickOn(Unclipped(Blinking({ 294, 82, "btn_gaoji1" })), { named }, MethodNext(1)),
                    Otherwise(ClickOn(Unclipped({ 294, 82, "btn_gaoji1" }), ShowStep(3))),
                },
                3);
            break;
        }
        case 5: {
            CComboBox_Ex* type = Combo(frame, { 154, 112, 367, 231 },
                { .items = { "新建", "图标", "图片", "文本文档", "文件夹", "系统文件", "写入文档", "性能监视器文件",
                      "性能收集类", "虚拟设备驱动程序", "应用程序", "远程桌面连接" },
                    .selected = 0 });
            rows = kNewTypeAdvanced.Rows(
                kNewTypeAdvanced.BlinkingOk(MethodNext(1), { { type, Gate::Selected, 3 } }), 3, false);
            break;
        }
        case 6:
            rows = {
                ClickOn(Unclipped(Blinking({ 286, 390, "btn_gaoji" })), MethodNext(1)),
                ClickOn(Unclipped({ 153, 453, "btn_close" }), ShowStep(1)),
                PressIn(kOptionsClose, ShowStep(1)),
            };
            break;
        case 7:
            rows = kEditType.Rows(ClickOn(Unclipped(Blinking({ 306, 122, "btn_change" })), MethodNext(1)), 6);
            break;
        case 8:
            rows = kIcon.Rows(PressIn(Xy(146, 174, 316, 351), MethodNext(1)), 7); // the icon
            break;
        case 9:
            rows = {
                kIcon.BlinkingOk(MethodNext(1)),
                kIcon.Cancel(ShowStep(7)),
                kIcon.Close(ShowStep(7)),
                // elsewhere among the icons: the chosen one is let go
                { .on = On::Press,
                    .area = { Xy(140, 407, 267, 447) },
                    .except = Xy(140, 177, 311, 357),
                    .lead = ShowStep(8) },
            };
            break;
        case 10:
            rows = kEditTypeLast.Rows(kEditTypeLast.BlinkingOk(MethodNext(1)), 6, false);
            break;
        case 11:
            rows = {
                ClickOn(Unclipped(Blinking({ 153, 453, "btn_close" })), MethodNext(1)),
                PressIn(kOptionsClose, MethodTo(1, 12)),
            };
            break;
        default:
            return;
        }
        Rules(frame, n, std::move(rows));
    }
};

STUDIO_QUESTION(1411, CTM1411);

} // namespace ctm1411
