#pragma once
// CTM1624 and CTM1642: one policy setting, the same steps at other places.

#include "questions/s13/policy_editor.h"

struct OnePolicyPlaces {
    Box label; // step 1: the branch's label, or the small box left of it
    Box box;
    Box branch; // step 2: a single click
    Box folder; // step 2: a double-click
    Box setting; // step 3: a single or double click; step 4: its row
    Box row;
    Box done; // step 6
};

class COnePolicy : public CFrameMgr {
public:
    explicit COnePolicy(const OnePolicyPlaces& places)
        : m_places(places)
    {
    }

    void BuildStep(int n) final;

private:
    const OnePolicyPlaces& m_places;
};
