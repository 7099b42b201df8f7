#pragma once
// CStepMenu: a menu that stands on a step window (a menu bar, the Start menu, an application's pop-up
// panel). The menu registers with its step window when it is made; when the question leaves the step,
// the step window puts every one of its menus away: closed, out of menu mode, every panel hidden. So
// nothing of a menu stays over the next step (a panel that is a pop-up of its own would), and the menu
// shows closed when the step comes again, its first click opening it.

class CFrame;

class CStepMenu {
public:
    explicit CStepMenu(CFrame* frame);
    virtual ~CStepMenu() = default;
    CStepMenu(const CStepMenu&) = delete;
    CStepMenu& operator=(const CStepMenu&) = delete;

    virtual void PutAway() = 0;
};
