/*
 * Writes a question's container from its parts: the steps become INI text, which is enciphered
 * along with any demonstration script, and the pictures follow with their bytes untouched. The two
 * picture makers at the end produce flat images that can serve as those bytes.
 */
#include "tools/mkcourse/question_source.h"

#include "tools/mkcourse/container.h"
#include "tools/mkcourse/picture.h"

namespace mkcourse {

namespace {

    // An empty value leaves the key out altogether. Nothing is escaped, so a line break inside a
    // value would start a new INI line.
    void AddKey(std::string& text, const std::string& key, const std::string& value)
    {
        if (!value.empty())
            text += key + "=" + value + "\r\n";
    }

} // namespace

std::string StepFileText(const std::vector<StepSource>& steps)
{
    std::string text = "[Course]\r\n";
    for (size_t i = 0; i < steps.size(); ++i) {
        const StepSource& step = steps[i];
        // Keys count from 1, so steps[0] writes "backG_1".
        std::string n = std::to_string(i + 1);
        AddKey(text, "backG_" + n, step.background);
        AddKey(text, "BGPos_" + n, step.backPos);
        AddKey(text, "ViceG_" + n, step.vice);
        AddKey(text, "VGPos_" + n, step.vicePos);
        AddKey(text, "focus_" + n, step.focus);
        AddKey(text, "TISHI_" + n, step.box);
        AddKey(text, "TISHI_" + n + "_TRANS", step.trans);
        if (!step.lines.empty())
            AddKey(text, "TISHI_" + n + "_LC", std::to_string(step.lines.size()));
        // An empty line is counted but writes no key: three lines with the second empty give a
        // count of 3 and only LINE_1 and LINE_3.
        for (size_t k = 0; k < step.lines.size(); ++k)
            AddKey(text, "TISHI_" + n + "_LINE_" + std::to_string(k + 1), step.lines[k]);
    }
    return text;
}

std::string BuildQuestionContainer(const QuestionSource& source)
{
    std::vector<ContainerEntry> entries;
    // A ready step file replaces the steps entirely; the two are not merged.
    std::string stepFile = source.stepFileText.empty() ? StepFileText(source.steps) : source.stepFileText;
    entries.push_back(ContainerEntry::File("course.dat", EncipherText(stepFile)));
    if (!source.demoScript.empty())
        entries.push_back(ContainerEntry::File("slide.dat", EncipherText(source.demoScript)));
    for (const NamedFile& image : source.images)
        entries.push_back(ContainerEntry::File(image.name, image.bytes));
    return BuildContainer(entries, ContainerLayout { Magic::Course, 0 });
}

// The bytes are PNG whatever name the entry bears, "1.jpg" included.
std::string ScreenPicture(int width, int height, std::uint32_t rgb) { return SolidPicture(width, height, rgb, "png"); }

std::string ButtonPicture(int width, int height, std::uint32_t rgb, int border)
{
    Picture picture;
    picture.width = width;
    picture.height = height;
    // The border is the fill showing round a smaller rectangle: 75 x 23 with border 2 puts a 71 x
    // 19 face at (2,2). Twice the border must stay below both sides, or no face is left.
    picture.fill = border > 0 ? 0xFFEEFF : rgb;
    picture.format = "png";
    if (border > 0)
        picture.rects.push_back(PictureRect { border, border, width - 2 * border, height - 2 * border, rgb });
    return EncodePicture(picture);
}

} // namespace mkcourse
