#include "tools/mkcourse/workbench.h"

#include "engine/engine_types.h"
#include "engine/frame_mgr.h"
#include "platform/base/files.h"
#include "platform/host/headless/headless_host.h"
#include "platform/wnd/cwinapp.h"
#include "platform/wnd/host.h"
#include "state/globals.h"
#include "tools/mkcourse/container.h"
#include "tools/mkcourse/course_builder.h"
#include "tools/mkcourse/question_source.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>

namespace fs = std::filesystem;

namespace mkcourse {

namespace {

    struct BuiltPacks {
        std::string folder;
        std::string digest;
    };

    BuiltPacks& Offered()
    {
        static BuiltPacks offered;
        return offered;
    }

    // A copy of the folder from, whole; false when from is no folder or any of it cannot be copied.
    bool CopyFolder(const std::string& from, const fs::path& to)
    {
        std::error_code error;
        if (from.empty() || !fs::is_directory(from, error))
            return false;
        fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::overwrite_existing, error);
        return !error;
    }

    // The program folder of the process's workbenches, made on first use with the shared image packs
    // in it (the packs offered, when they were built from the source as it is, else built from the source),
    // and removed when the process ends.
    class ProgramFolder {
    public:
        // digest: the source's SharePacksDigest now.
        ProgramFolder(const std::string& shareSource, const std::string& digest)
        {
            std::string pattern = (fs::temp_directory_path() / "mkcourse-XXXXXX").string();
            if (!::mkdtemp(pattern.data())) {
                m_error = "no temporary folder can be made";
                return;
            }
            m_path = pattern;
            fs::create_directories(fs::path(m_path) / "db");
            fs::create_directories(fs::path(m_path) / "resource");
            const fs::path share = fs::path(m_path) / "db/share";
            if (digest == Offered().digest && CopyFolder(Offered().folder, share))
                return;
            BuildReport report;
            if (!BuildCourse(shareSource, share.string(), report))
                m_error = "the shared image packs: " + report.error;
        }
        ~ProgramFolder()
        {
            std::error_code ec;
            if (!m_path.empty() && ::getpid() == m_maker)
                fs::remove_all(m_path, ec);
        }
        const std::string& Path() const { return m_path; }
        const std::string& Error() const { return m_error; }

        // The subject of this folder's workbenches, with the shared packs' raw pictures filed in it. They are
        // read and filed once, while the program folder is this one: the course builder opens a workbench
        // for every question.
        CKM& Subject()
        {
            if (!m_subjectFiled) {
                m_subject.LoadSharePacks(m_subject);
                m_subject.m_nId = 1;
                m_subjectFiled = true;
            }
            return m_subject;
        }

    private:
        std::string m_path;
        std::string m_error;
        pid_t m_maker { ::getpid() }; // a forked child inherits the folder, and leaves it to its maker
        CKM m_subject;
        bool m_subjectFiled = false;
    };

    // One folder for each content of the source the process meets, by the source's digest: a pack changed in
    // the source while the process runs is built anew.
    std::map<std::string, std::unique_ptr<ProgramFolder>>& ProgramFolders()
    {
        static std::map<std::string, std::unique_ptr<ProgramFolder>> folders;
        return folders;
    }

    ProgramFolder& FolderFor(const std::string& shareSource)
    {
        const std::string digest = SharePacksDigest(shareSource);
        std::unique_ptr<ProgramFolder>& folder = ProgramFolders()[digest];
        if (!folder)
            folder = std::make_unique<ProgramFolder>(shareSource, digest);
        return *folder;
    }

    Workbench* g_current = nullptr; // the workbench whose question is open, told of missing images

} // namespace

LRESULT Workbench::MainWindow::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The step timer a right action starts is not followed: the course builder shows each step itself.
    if (message == WM_TIMER && wParam == TIMER_NEXT_STEP) {
        KillTimer(TIMER_NEXT_STEP);
        return 0;
    }
    return CDialog::WindowProc(message, wParam, lParam);
}

Workbench::Workbench(const std::string& shareSource)
{
    if (!wnd::CurrentHost())
        m_ownHost = std::make_unique<HeadlessHost>(SIZE { 1024, 768 });
    if (!AfxGetApp())
        m_ownApp = std::make_unique<CWinApp>("Studio");
    m_savedAppPath = g_appPath;
    m_savedRecords = g_tmList;
    m_savedSubject = g_pCurKM;
    m_savedQuestion = g_pCurQuestion;
    m_savedFrame = g_pCurFrame;
    m_savedFont = g_pSimFont;
    m_savedMainWnd = AfxGetApp()->m_pMainWnd;
    m_savedDemoMode = g_bDemoMode;

    ProgramFolder& folder = FolderFor(shareSource);
    m_folder = folder.Path();
    m_error = folder.Error();
    g_appPath = m_folder.c_str();
    g_bDemoMode = 0;
    m_subject = &folder.Subject();
    g_pCurKM = m_subject;
    m_record.m_nKmId = m_subject->m_nId;
    m_record.m_pKM = m_subject;
    g_tmList = { &m_record };
    m_main.Create(102, nullptr);
    m_main.ShowWindow(SW_HIDE);
    AfxGetApp()->m_pMainWnd = &m_main;
}

Workbench::~Workbench()
{
    Close();
    m_main.DestroyWindow();
    m_subject->ReleaseImages();
    AfxGetApp()->m_pMainWnd = m_savedMainWnd;
    g_appPath = m_savedAppPath;
    g_tmList = m_savedRecords;
    g_pCurKM = m_savedSubject;
    g_pCurQuestion = m_savedQuestion;
    g_pCurFrame = m_savedFrame;
    g_pSimFont = m_savedFont;
    g_bDemoMode = m_savedDemoMode;
}

std::string SharePacksDigest(const std::string& shareSource)
{
    std::error_code error;
    std::vector<fs::path> files;
    for (fs::recursive_directory_iterator it(shareSource, error), end; !error && it != end; it.increment(error))
        if (it->is_regular_file(error))
            files.push_back(it->path());
    std::sort(files.begin(), files.end());
    std::string contents;
    for (const fs::path& file : files) {
        const std::string bytes = ReadWholeFile(file.string()).value_or("");
        contents += file.lexically_relative(shareSource).generic_string() + '\0' + std::to_string(bytes.size()) + '\0'
            + bytes;
    }
    return ContentDigest(contents);
}

void RemoveProgramFolders() { ProgramFolders().clear(); }

void OfferBuiltSharePacks(const std::string& builtShare, const std::string& digest)
{
    Offered() = { builtShare, digest };
}

void Workbench::NoteMissing(const char* name)
{
    if (!g_current)
        return;
    std::vector<std::string>& missing = g_current->m_missing;
    if (std::find(missing.begin(), missing.end(), name) == missing.end())
        missing.emplace_back(name);
}

CFrameMgr* Workbench::Open(int id, QuestionMaker make, const QuestionSource& source)
{
    Close();
    if (!m_error.empty())
        return nullptr;
    const std::string path = m_folder + "/db/" + std::to_string(id) + ".dll";
    if (!WriteFileBytes(path, BuildQuestionContainer(source))) {
        m_error = path + ": cannot be written";
        return nullptr;
    }
    m_record.m_nId = id;
    m_missing.clear();
    g_current = this;
    SetMissingImageListener(NoteMissing);
    m_question = make ? LoadQuestion(make(), &m_main, m_player, 0, 0, FALSE, id)
                      : CreateQuestion(&m_main, m_player, 0, 0, FALSE, id);
    if (!m_question)
        m_error = "question " + std::to_string(id) + " has no class, or its container cannot be read";
    return m_question;
}

void Workbench::Close()
{
    if (m_question) {
        m_main.KillTimer(TIMER_NEXT_STEP);
        delete m_question;
        m_question = nullptr;
        g_pCurQuestion = nullptr;
        g_pCurFrame = nullptr;
        wnd::PumpPending();
    }
    SetMissingImageListener(nullptr);
    g_current = nullptr;
}

} // namespace mkcourse
