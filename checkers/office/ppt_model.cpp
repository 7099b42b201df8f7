/*
 * Looks up items of the object model and raises AutomationError, with a message in Chinese, where
 * a lookup cannot be met. Collection indexes count from 1 and are checked before they are shifted
 * to the vectors' 0. Presentations::Open reads the document once, and the objects reached from it
 * work on that one constant copy.
 */
#include "checkers/office/ppt_model.h"

#include "platform/base/path.h"

namespace office::powerpoint {

namespace {

    constexpr const char* kNoSuchMember = "请求的集合成员不存在。";

    void CheckIndex(int index, std::size_t count)
    {
        // The test against 1 is what catches 0, which would pass the second test.
        if (index < 1 || std::size_t(index) > count)
            throw AutomationError(kNoSuchMember);
    }

} // namespace

ActionSetting ActionSettings::Item(int index) const
{
    CheckIndex(index, 2);
    // Mouse-over answers with fixed values, action 0 and empty strings; only the click is looked
    // up in the document.
    if (index == 2)
        return ActionSetting(ppt::ActionValues { 0, "", "" });
    return ActionSetting(ppt::Action(*m_document, m_click));
}

TextEffectFormat Shape::TextEffect() const
{
    if (!ppt::IsWordArt(*m_shape))
        throw AutomationError("此类型的对象不具有此属性。");
    return TextEffectFormat(ppt::TextEffect(*m_shape));
}

TextFrame Shape::TextFrame() const
{
    if (!ppt::HasTextFrame(*m_shape))
        throw AutomationError("此类型的对象没有文本框。");
    return { m_document, *m_shape };
}

Shape Shapes::Item(int index) const
{
    CheckIndex(index, m_slide->shapes.size());
    return { m_document, m_slide->shapes[std::size_t(index - 1)] };
}

Effect Sequence::Item(int index) const
{
    CheckIndex(index, m_effects.size());
    return Effect(m_effects[std::size_t(index - 1)]);
}

Slide Slides::Item(int index) const
{
    // A check that reads a slide the learner did not add says which one, in place of the bare index error.
    std::size_t count = m_document->slides.size();
    // With 3 slides, index 5 gets this message, while 0 and negative indexes fall through to the
    // general one.
    if (index > 0 && std::size_t(index) > count)
        throw AutomationError(
            "演示文稿只有" + std::to_string(count) + "张幻灯片，没有第" + std::to_string(index) + "张。");
    CheckIndex(index, count);
    return { m_document, m_document->slides[std::size_t(index - 1)] };
}

Master Presentation::TitleMaster() const
{
    const ppt::Slide* master = ppt::TitleMaster(*m_document);
    if (!master)
        throw AutomationError("此演示文稿没有标题母版。");
    return Master(*master);
}

Presentation Presentations::Open(const std::string& path, int, int, int) const
{
    // The box names the file as the learner saved it, not where the answer root lies.
    std::string name = FileNameOf(path);
    std::string error;
    auto file = OleFile::Open(path, &error);
    if (!file)
        throw AutomationError("无法打开演示文稿“" + name + "”。");
    try {
        return Presentation(std::make_shared<const ppt::Document>(ppt::ReadPresentation(*file)));
    } catch (const ppt::FormatError&) {
        // Only a FormatError becomes this message; other exceptions pass through unchanged.
        throw AutomationError("演示文稿“" + name + "”已损坏，无法读取。");
    }
}

} // namespace office::powerpoint
