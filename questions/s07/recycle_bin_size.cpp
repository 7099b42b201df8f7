#include "questions/s07/recycle_bin_size.h"

#include <cstdio>
#include <string>

Rule RecycleBinProperties(Box box) { return ContextMenu({ box }, 196, 32794, 32788 /* 属性(R) */, MethodTo(1, 2)); }

namespace {

// Runs for every scroll notification that reaches the step window.
int ShowPercentage(CWnd*)
{
    auto* question = dynamic_cast<CRecycleBinSizeQuestion*>(g_pCurQuestion);
    if (!question || !question->m_pSlider || !question->m_pPercent)
        return 0;
    char text[32];
    std::snprintf(text, sizeof text, "%d%%", question->m_pSlider->GetPos());
    question->m_pPercent->SetWindowText(text);
    return 0;
}

} // namespace

void CRecycleBinSizeQuestion::BuildSizeSlider(CFrame* frame, RECT slider, RECT field, int start)
{
    m_pSlider = Slider(frame, slider, { .min = 0, .max = 100, .pos = start });
    frame->m_pfnStepHScroll = ShowPercentage;
    frame->m_pfnStepVScroll = ShowPercentage;
    const std::string percent = std::to_string(start) + "%";
    m_pPercent = Edit(frame, field, { .text = percent.c_str() });
}
