#pragma once
// The desktop's input-method framework, as the exam panel's switch uses it: the input methods the
// learner set up, in the learner's order, and switching to one. IBus and Fcitx 5 are asked through their
// command-line tools; where neither runs there is no framework and the switch does nothing.

#include "platform/base/cstring.h"

#include <functional>
#include <memory>
#include <vector>

struct InputMethod {
    CString id; // the framework's name of the engine ("libpinyin", "pinyin")
    CString name; // what the learner reads in the menu
};

class InputMethodFramework {
public:
    virtual ~InputMethodFramework() = default;
    virtual std::vector<InputMethod> List() = 0;
    // False when the framework refused the switch.
    virtual bool Activate(const CString& id) = 0;
};

// The framework that runs on this desktop now, or nullptr.
std::unique_ptr<InputMethodFramework> FindInputMethodFramework();

// Tests put their own finder in; nullptr puts the desktop's back.
void SetInputMethodFrameworkFinder(std::function<std::unique_ptr<InputMethodFramework>()> finder);
