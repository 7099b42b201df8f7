/*
 * Builds a wizard page's rows around fixed button places; WizardPage keeps the caller's rows
 * first, then adds Back unless back is 0, then Cancel and the close box, both leading to cancelTo.
 */
#include "questions/s12/wizard_page.h"

Rule WizardNext(Lead lead, std::vector<Gate> when, const char* stem)
{
    return GatedClickOn(Unclipped(Blinking({ 481, 451, stem })), std::move(when), lead);
}

Rule WizardNextInert() { return ShownOnly(Unclipped({ 481, 451, "btn_next" })); }

std::vector<Rule> WizardPage(std::vector<Rule> rows, int cancelTo, int back)
{
    if (back)
        rows.push_back(ClickOn(Unclipped({ 406, 451, "btn_up" }), ShowStep(back)));
    Append(rows,
        { ClickOn(Unclipped({ 566, 451, "btn_qx" }), ShowStep(cancelTo)),
            PressIn(Xy(627, 647, 92, 112), ShowStep(cancelTo)) });
    return rows;
}
