#include "tools/mkcourse/course_generation.h"

#include "engine/question_factory.h"
#include "tools/mkcourse/container.h"
#include "tools/mkcourse/course_catalogue.h"
#include "tools/mkcourse/question_generator.h"
#include "tools/mkcourse/task_sheet.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace mkcourse {

namespace {

    constexpr const char* kCatalogueSource = "db/main.dll.enc.txt";
    constexpr const char* kCatalogue = "db/main.dll";

    bool Write(const fs::path& program, const std::string& relative, std::string_view bytes, BuildReport& report)
    {
        if (!WriteFileBytes((program / relative).string(), bytes)) {
            report.error = (program / relative).string() + ": cannot be written";
            return false;
        }
        report.written.push_back(relative);
        return true;
    }

} // namespace

std::string BuiltQuestionsText(const std::vector<BuiltQuestion>& built)
{
    std::string text;
    for (const BuiltQuestion& question : built)
        text += std::to_string(question.id) + "\t" + std::to_string(question.steps) + "\t" + question.recipe + "\t"
            + question.container + "\n";
    return text;
}

std::map<int, BuiltQuestion> ReadBuiltQuestions(const std::string& text)
{
    std::map<int, BuiltQuestion> built;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream columns(line);
        BuiltQuestion question;
        if (columns >> question.id >> question.steps >> question.recipe >> question.container)
            built[question.id] = question;
    }
    return built;
}

bool BuildCourseWithQuestions(const std::string& sourceFolder, const std::string& programFolder, BuildReport& report,
    std::vector<std::string>& warnings, std::vector<std::string>* untold, std::vector<BuiltQuestion>* built)
{
    if (!BuildCourse(sourceFolder, programFolder, report))
        return false;
    std::optional<TaskTexts> texts
        = ReadTaskSheets((fs::path(sourceFolder) / kTaskSheetFolder).string(), &report.error);
    if (!texts)
        return false;
    SetCourseSource(sourceFolder);
    const std::vector<int> ids = RegisteredQuestionIds();
    for (int id : ids) {
        GeneratedQuestion question = GenerateQuestion(id);
        if (!question.error.empty())
            warnings.push_back(question.error);
        if (untold)
            untold->insert(untold->end(), question.untold.begin(), question.untold.end());
        const std::string container = BuildQuestionContainer(question.source);
        if (!Write(programFolder, "db/" + std::to_string(id) + ".dll", container, report))
            return false;
        if (built)
            built->push_back({ id, question.steps, question.recipe, ContentDigest(container) });
    }
    std::ifstream in(fs::path(sourceFolder) / kCatalogueSource, std::ios::binary);
    if (!in)
        return true; // a course without a catalogue of its own: nothing to list the questions in
    const std::string catalogue((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return Write(
        programFolder, kCatalogue, EncipherText(WithGeneratedEntries(catalogue, ids, *texts, &warnings)), report);
}

} // namespace mkcourse
