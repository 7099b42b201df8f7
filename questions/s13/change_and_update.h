#pragma once
// CTM1575 and CTM1638: a program changed with the first option, the wizard's box ticked, a hot-spot on each
// of the next three pages, the update button, and OK. The two differ in their places, in what a press off
// step 8's hot-spot does and in their buttons' style.

#include "questions/s13/add_remove_programs.h"

struct ChangeAndUpdatePlaces {
    ChangeProgramPlaces program;
    Box page6; // the hot-spots of steps 6, 7 and 8
    Box page7;
    Box page8;
    Box page8Area; // a press outside it on step 8 goes back to step 7
    bool clipSiblings; // the buttons are made with WS_CLIPSIBLINGS
};

class CChangeAndUpdate : public CFrameMgr {
public:
    explicit CChangeAndUpdate(const ChangeAndUpdatePlaces& places)
        : m_places(places)
    {
    }

    void BuildStep(int n) final;

private:
    const ChangeAndUpdatePlaces& m_places;
};
