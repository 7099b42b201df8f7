#include "questions/s08/control_panel_rows.h"

#include <utility>

// The punctuation switch of the input method's status bar clicked, English marks typed and sent with
// Enter, the switch clicked again, then the same marks typed once more: the question turns each into its
// full-width Chinese form as the input method would, and leads on when the last one is converted.
namespace ctm1478 {

struct Conversion {
    const char* typed;
    const char* converted;
};
// Only the marks typed in this order are converted: any other character blocks every later row.
constexpr Conversion kChinesePunctuation[] = {
    { ".", "。" },
    { "。,", "。，" },
    { "。，:", "。，：" },
    { "。，：;", "。，：；" },
    { "。，：；\"", "。，：；“" },
    { "。，：；“\"", "。，：；“”" },
};

int ConvertPunctuation(CWnd* raiser)
{
    auto* edit = static_cast<CEditEx*>(raiser);
    CString text;
    edit->GetWindowText(text);
    for (const Conversion& row : kChinesePunctuation) {
        if (text.str() != row.typed)
            continue;
        // Set without a change notice of its own, so that the step's text row reads the converted text
        // once, in this same change, and records its method once.
        const WndCallback change = std::exchange(edit->m_pfnChange, nullptr);
        edit->SetWindowText(row.converted);
        edit->m_pfnChange = change;
        const int length = ::GetWindowTextLength(edit->GetSafeHwnd()); // the field stops the caret at its end
        edit->SetSel(length, length);
        break;
    }
    return 0;
}

const Box kPunctuationSwitch = Xy(176, 197, 546, 567);

class CTM1478 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
        case 3:
            Rules(frame, n, { PressIn(kPunctuationSwitch, MethodNext(1)) });
            break;
        case 2: {
            CEditEx* text = Edit(frame, { 95, 170, 271, 192 }, { .style = kEditPlain });
            Rules(frame, n,
                { { .on = On::Key,
                    .key = VK_RETURN,
                    .when = { TextGate(text, { ".,:;\"\"" }) },
                    .lead = MethodTo(1, 3) } });
            break;
        }
        case 4: {
            CEditEx* text = Edit(frame, { 95, 185, 256, 204 }, { .style = kEditPlain });
            Rules(frame, n,
                {
                    { .on = On::Change, .control = text, .effect = ConvertPunctuation },
                    TextChangeTo(text, { "。，：；“”" }, Fold::Exact, MethodNext(1)),
                });
            break;
        }
        }
    }
};

STUDIO_QUESTION(1478, CTM1478);

} // namespace ctm1478
