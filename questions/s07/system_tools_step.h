#pragma once
// The System Tools questions that start in the Start menu: step 1 walks All Programs, Accessories and
// System Tools to one item of the System Tools panel (m_items #72 to #80), which records method 1 and
// leads on; a press elsewhere on the screenshot only closes the menu.

#include "questions/kit/folder_question.h"
#include "shell/tb_xp_smenu.h"

// Entries of the Start menu on the way to System Tools, and the System Tools items the questions open.
constexpr int kSystemTools = 49; // Accessories panel
constexpr int kBackupItem = 73;
constexpr int kDiskCleanupItem = 74;
constexpr int kDiskToolItem = 75;
constexpr int kSystemRestoreItem = 78;

class CSystemToolsQuestion : public CFrameMgr {
public:
    CTbXPSMenu* m_pStartMenu { nullptr };

protected:
    void BuildSystemToolsStep(CFrame* frame, int item);
};
