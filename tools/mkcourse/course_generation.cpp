/*
 * Builds the course's program folder and fills in the generated questions. The plain course is
 * built first; then worker processes draw the questions, write their containers and hand each
 * outcome back as one packed string. The builder unpacks the outcomes in turn, passes on their
 * messages and file names, and last writes the enciphered catalogue with the lacking entries
 * added. Separate functions turn the record of what the containers were made from into
 * tab-separated text and back.
 */
#include "tools/mkcourse/course_generation.h"

#include "engine/question_factory.h"
#include "tools/mkcourse/container.h"
#include "tools/mkcourse/course_catalogue.h"
#include "tools/mkcourse/question_generator.h"
#include "tools/mkcourse/task_sheet.h"
#include "tools/mkcourse/workbench.h"
#include "tools/mkcourse/workers.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace mkcourse {

namespace {

    constexpr const char* kCatalogueSource = "db/main.dll.enc.txt";
    constexpr const char* kCatalogue = "db/main.dll";
    constexpr const char* kSharePacks = "share"; // the recipes' line of the shared packs' source

    std::string QuestionFile(int id) { return "db/" + std::to_string(id) + ".dll"; }

    // Only a file really written is listed in report.written, by its path relative to the program
    // folder; a failure puts the full path in report.error.
    bool Write(const fs::path& program, const std::string& relative, std::string_view bytes, BuildReport& report)
    {
        if (!WriteFileBytes((program / relative).string(), bytes)) {
            report.error = (program / relative).string() + ": cannot be written";
            return false;
        }
        report.written.push_back(relative);
        return true;
    }

    // What is kept of one generated question, as a worker process hands it back: its container is written
    // by the worker, the rest is told in the questions' order by the builder.
    struct QuestionOutcome {
        bool written { false };
        BuiltQuestion built {};
        std::string error {};
        std::vector<std::string> untold {};
    };

    // Appends a field as its length, a colon and its bytes. The length makes separators inside the
    // field harmless, and an empty field still takes its place as "0:".
    void Pack(std::string& bytes, std::string_view field)
    {
        bytes += std::to_string(field.size()) + ":";
        bytes += field;
    }

    // Takes the first field off the front of bytes, which must be what Pack wrote. From
    // "3:a:b2:xy" it reads size 3, returns "a:b" and drops 1 + 1 + 3 characters, leaving "2:xy".
    std::string Unpack(std::string_view& bytes)
    {
        const std::size_t colon = bytes.find(':');
        const std::size_t size = std::stoul(std::string(bytes.substr(0, colon)));
        std::string field(bytes.substr(colon + 1, size));
        bytes.remove_prefix(colon + 1 + size);
        return field;
    }

    // The fixed fields come first, in the order Unpacked reads them; a field added here must be
    // added there at the same place. The untold lines go last and need no count, as they run to
    // the end of the string.
    std::string Packed(const QuestionOutcome& outcome)
    {
        std::string bytes;
        for (const std::string& field : { std::string(outcome.written ? "1" : "0"), std::to_string(outcome.built.id),
                 std::to_string(outcome.built.steps), outcome.built.recipe, outcome.built.container, outcome.error })
            Pack(bytes, field);
        for (const std::string& line : outcome.untold)
            Pack(bytes, line);
        return bytes;
    }

    // Each Unpack call consumes its field, so the order of these statements is the format itself.
    QuestionOutcome Unpacked(std::string_view bytes)
    {
        QuestionOutcome outcome;
        outcome.written = Unpack(bytes) == "1";
        outcome.built.id = std::stoi(Unpack(bytes));
        outcome.built.steps = std::stoi(Unpack(bytes));
        outcome.built.recipe = Unpack(bytes);
        outcome.built.container = Unpack(bytes);
        outcome.error = Unpack(bytes);
        while (!bytes.empty())
            outcome.untold.push_back(Unpack(bytes));
        return outcome;
    }

    // Runs inside a worker, so it returns its result instead of touching the builder's report. The
    // container is written even when the question carries an error, and the digest is taken from
    // the bytes in memory, not from the file.
    QuestionOutcome BuildQuestion(int id, const fs::path& program)
    {
        GeneratedQuestion question = GenerateQuestion(id);
        const std::string container = BuildQuestionContainer(question.source);
        return { .written = WriteFileBytes((program / QuestionFile(id)).string(), container),
            .built = { id, question.steps, question.recipe, ContentDigest(container) },
            .error = question.error,
            .untold = question.untold };
    }

} // namespace

std::string BuiltQuestionsText(const std::vector<BuiltQuestion>& built, const std::string& sharePacksDigest)
{
    std::string text = sharePacksDigest.empty() ? "" : std::string(kSharePacks) + "\t" + sharePacksDigest + "\n";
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
        // Reading stops at any white space, so a recipe or digest must be one unbroken word. With
        // an empty recipe the digest would be read as the recipe and the line left out for want of
        // a fourth column. The shared packs' line drops out because "share" is no number. Of two
        // lines with the same id the later one counts.
        if (columns >> question.id >> question.steps >> question.recipe >> question.container)
            built[question.id] = question;
    }
    return built;
}

std::string ReadSharePacksDigest(const std::string& text)
{
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream columns(line);
        std::string name, digest;
        // The first matching line wins; question lines are passed over because their first column
        // is an id.
        if (columns >> name >> digest && name == kSharePacks)
            return digest;
    }
    return "";
}

// The steps build on one another: the packs must exist before they are offered, and the containers
// must be written before the catalogue lists them. A false return may leave a partly filled
// program folder behind.
bool BuildCourseWithQuestions(const std::string& sourceFolder, const std::string& programFolder, BuildReport& report,
    std::vector<std::string>& warnings, std::vector<std::string>* untold, std::vector<BuiltQuestion>* built)
{
    // The questions' workbenches take the packs just built rather than building their own.
    const std::string shareDigest = SharePacksDigest((fs::path(sourceFolder) / "db/share").string());
    if (!BuildCourse(sourceFolder, programFolder, report))
        return false;
    OfferBuiltSharePacks((fs::path(programFolder) / "db/share").string(), shareDigest);
    // Read before the questions are drawn, so an unreadable sheet ends the build without that
    // work.
    std::optional<TaskTexts> texts
        = ReadTaskSheets((fs::path(sourceFolder) / kTaskSheetFolder).string(), &report.error);
    if (!texts)
        return false;
    // Named before the drawing starts, because TextsOfCourse reads its sheets from this folder.
    SetCourseSource(sourceFolder);
    const std::vector<int> ids = RegisteredQuestionIds();
    // The questions are drawn one a processor: the course builder runs after every class is compiled, with
    // the whole build waiting for it.
    const std::optional<std::vector<std::string>> outcomes = InWorkers(
        ids.size(), UsableProcessors(),
        [&](std::size_t item) { return Packed(BuildQuestion(ids[item], programFolder)); }, RemoveProgramFolders);
    if (!outcomes) {
        report.error = "the questions could not be built: a worker process failed";
        return false;
    }
    for (const std::string& packed : *outcomes) {
        const QuestionOutcome outcome = Unpacked(packed);
        // A question's own fault is a warning and does not stop the build; only a container that
        // could not be written does, below.
        if (!outcome.error.empty())
            warnings.push_back(outcome.error);
        if (untold)
            untold->insert(untold->end(), outcome.untold.begin(), outcome.untold.end());
        // The first such question ends the build before the catalogue is written. Its warning and
        // untold lines have been passed on by then.
        if (!outcome.written) {
            report.error = (fs::path(programFolder) / QuestionFile(outcome.built.id)).string() + ": cannot be written";
            return false;
        }
        report.written.push_back(QuestionFile(outcome.built.id));
        if (built)
            built->push_back(outcome.built);
    }
    std::ifstream in(fs::path(sourceFolder) / kCatalogueSource, std::ios::binary);
    if (!in)
        return true; // a course without a catalogue of its own: nothing to list the questions in
    // The extra brackets round the first argument keep this from being parsed as a function
    // declaration.
    const std::string catalogue((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // All ids are handed over; those the catalogue already lists are skipped there. Missing task
    // texts add their warnings after the questions' own.
    return Write(
        programFolder, kCatalogue, EncipherText(WithGeneratedEntries(catalogue, ids, *texts, &warnings)), report);
}

} // namespace mkcourse
