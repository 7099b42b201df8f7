#pragma once
// Where the course builder opens a question to read its rule tables: a program folder of its own (the
// course's shared image packs and the question's container), a subject with those packs, a catalogue
// record, and a hidden main window that owns the step windows. It works on the window system of the
// calling thread when there is one (a test's headless screen), else on a headless screen of its own, and
// puts back everything program-wide it changed when it goes, so that a test can make a question's sample
// data before it opens the question itself.

#include "data/course_records.h"
#include "data/km.h"
#include "engine/question_factory.h"
#include "engine/question_player.h"
#include "platform/base/cstring.h"
#include "platform/wnd/cdialog.h"

#include <memory>
#include <string>
#include <vector>

class CFrame;
class CFrameMgr;
class CWinApp;
class HeadlessHost;

namespace mkcourse {

struct QuestionSource;

// The digest of a course source's shared image packs (its folder db/share): the name and bytes of every file.
std::string SharePacksDigest(const std::string& shareSource);

// Shared image packs built earlier (the build's program folder, db/share) from a source whose SharePacksDigest
// was digest: a workbench copies them instead of building packs of its own while its source still has that
// digest, so that a pack changed in the source since is built anew.
void OfferBuiltSharePacks(const std::string& builtShare, const std::string& digest);

// Removes the program folders this process's workbenches made, as the process's end does (with no workbench
// open): for a worker process that ends without its exit handlers. A folder made by another process (the
// parent of a forked worker) stays.
void RemoveProgramFolders();

class Workbench {
public:
    // shareSource: the course source's folder of shared image packs ("course/db/share").
    explicit Workbench(const std::string& shareSource);
    ~Workbench();
    Workbench(const Workbench&) = delete;
    Workbench& operator=(const Workbench&) = delete;

    // Writes source as question id's container and opens the question through the factory (make: a class
    // outside the bank, opened under id) without showing a step; nullptr when it does not open.
    CFrameMgr* Open(int id, QuestionMaker make, const QuestionSource& source);
    // Deletes the open question and everything it made.
    void Close();

    // The problem met while setting up ("" when none).
    const std::string& Error() const { return m_error; }
    // Names the question asked for and found nowhere, in the order first asked, each once.
    const std::vector<std::string>& MissingImages() const { return m_missing; }

private:
    class MainWindow : public CDialog {
    protected:
        LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    };

    static void NoteMissing(const char* name);

    std::unique_ptr<HeadlessHost> m_ownHost;
    std::unique_ptr<CWinApp> m_ownApp;
    std::string m_folder;
    std::string m_error;
    std::vector<std::string> m_missing;
    CKM* m_subject { nullptr }; // the program folder's, shared by the workbenches of the process
    CTM m_record;
    MainWindow m_main;
    WindowPlayer m_player { &m_main }; // the timer ticks and the end is posted on the main window
    CFrameMgr* m_question { nullptr };

    // What the workbench changes of the program-wide state, to be put back.
    CString m_savedAppPath;
    std::vector<CTM*> m_savedRecords;
    CKM* m_savedSubject { nullptr };
    CFrameMgr* m_savedQuestion { nullptr };
    CFrame* m_savedFrame { nullptr };
    CFont* m_savedFont { nullptr };
    CWnd* m_savedMainWnd { nullptr };
    int m_savedDemoMode { 0 };
};

} // namespace mkcourse
