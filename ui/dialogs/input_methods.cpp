/*
 * Finds the input-method framework that answers on this desktop, lists its engines and switches to
 * one of them. FindInputMethodFramework returns what an installed finder gives, or else probes the
 * tools and hands the caller a new object. Those objects hold no state: List and Activate ask the
 * desktop afresh on each call and block until the tool ends or its time runs out. Ids from List
 * are what Activate expects, and one that is empty or holds a single quote is refused before a
 * command line is built.
 */
#include "ui/dialogs/input_methods.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <sys/wait.h>

namespace {

struct CommandResult {
    bool ok { false };
    std::string output;
};

// Runs a command line of the framework's tools, at most three seconds, and collects what it prints.
CommandResult RunTool(const std::string& command)
{
    CommandResult result;
    std::FILE* pipe = ::popen(("timeout 3 " + command + " 2>/dev/null").c_str(), "r");
    if (!pipe)
        return result;
    char buffer[512];
    size_t read = 0;
    while ((read = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
        result.output.append(buffer, read);
    int status = ::pclose(pipe);
    // A tool that overran its time counts as failed, since timeout then exits with 124, as does a
    // missing one (127). The output gathered so far is kept either way.
    result.ok = status != -1 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return result;
}

// An engine name fit to stand between single quotes of a command line.
bool IsQuotable(const CString& id) { return !id.IsEmpty() && id.Find('\'') == -1; }

std::string Trimmed(const std::string& text)
{
    size_t first = text.find_first_not_of(" \t\r\n");
    size_t last = text.find_last_not_of(" \t\r\n");
    return first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
}

class IBus : public InputMethodFramework {
public:
    std::vector<InputMethod> List() override
    {
        // The learner's engines, in order: "['xkb:us::eng', 'libpinyin']".
        std::string preload = RunTool("gsettings get org.freedesktop.ibus.general preload-engines").output;
        std::map<std::string, std::string> names = EngineNames();
        std::vector<InputMethod> methods;
        size_t at = 0;
        while ((at = preload.find('\'', at)) != std::string::npos) {
            size_t end = preload.find('\'', at + 1);
            if (end == std::string::npos)
                break;
            std::string id = preload.substr(at + 1, end - at - 1);
            auto named = names.find(id);
            methods.push_back({ CString(id), CString(named == names.end() ? id : named->second) });
            // Steps past the closing quote, which would otherwise be read as the next opening one.
            // In the example the first quotes stand at 1 and 13, giving 11 characters, and the
            // search resumes at 14.
            at = end + 1;
        }
        return methods;
    }
    bool Activate(const CString& id) override { return IsQuotable(id) && RunTool("ibus engine '" + id.str() + "'").ok; }

private:
    // "  libpinyin - Intelligent Pinyin" lines of ibus list-engine.
    static std::map<std::string, std::string> EngineNames()
    {
        std::map<std::string, std::string> names;
        std::istringstream lines(RunTool("ibus list-engine").output);
        std::string line;
        while (std::getline(lines, line)) {
            size_t dash = line.find(" - ");
            // The indent tells engine lines from the language headings. Only the first " - "
            // splits, so a name may contain another.
            if (line.rfind("  ", 0) == 0 && dash != std::string::npos)
                names[Trimmed(line.substr(0, dash))] = Trimmed(line.substr(dash + 3));
        }
        return names;
    }
};

class Fcitx5 : public InputMethodFramework {
public:
    std::vector<InputMethod> List() override
    {
        // The first group of the learner's profile: "Name=pinyin" lines under [Groups/0/Items/n].
        const char* config = std::getenv("XDG_CONFIG_HOME");
        const char* home = std::getenv("HOME");
        // An empty XDG_CONFIG_HOME counts as unset.
        std::string folder = config && *config ? config : std::string(home ? home : ".") + "/.config";
        std::ifstream profile(folder + "/fcitx5/profile");
        std::vector<InputMethod> methods;
        std::string line;
        bool inFirstGroup = false;
        while (std::getline(profile, line)) {
            line = Trimmed(line);
            // Each section header sets the flag anew, so the Name of [Groups/0] itself and the
            // items of [Groups/1/...] are left out.
            if (line.rfind('[', 0) == 0)
                inFirstGroup = line.rfind("[Groups/0/Items/", 0) == 0;
            else if (inFirstGroup && line.rfind("Name=", 0) == 0)
                methods.push_back({ CString(line.substr(5)), CString(line.substr(5)) });
        }
        return methods;
    }
    bool Activate(const CString& id) override
    {
        return IsQuotable(id) && RunTool("fcitx5-remote -s '" + id.str() + "'").ok;
    }
};

std::function<std::unique_ptr<InputMethodFramework>()>& Finder()
{
    static std::function<std::unique_ptr<InputMethodFramework>()> finder;
    return finder;
}

} // namespace

std::unique_ptr<InputMethodFramework> FindInputMethodFramework()
{
    // An installed finder has the last word: its nullptr is returned without probing the desktop.
    if (Finder())
        return Finder()();
    // IBus is asked first and wins when both answer.
    if (RunTool("ibus engine").ok)
        return std::make_unique<IBus>();
    if (RunTool("fcitx5-remote").ok)
        return std::make_unique<Fcitx5>();
    return nullptr;
}

void SetInputMethodFrameworkFinder(std::function<std::unique_ptr<InputMethodFramework>()> finder)
{
    Finder() = std::move(finder);
}
