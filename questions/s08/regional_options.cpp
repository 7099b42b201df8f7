#include "questions/s08/regional_options.h"

std::vector<Rule> CustomizeOnRegionalOptions(std::optional<Box> closeBox)
{
    std::vector<Rule> rows {
        ClickOn(Blinking({ 335, 196, "btn_zdy" }), MethodNext(1)),
        ClickOn({ 204, 479, "btn_ok" }, ShowStep(1)),
        ClickOn({ 285, 479, "btn_qx" }, ShowStep(1)),
    };
    if (closeBox)
        rows.push_back(PressIn(*closeBox, ShowStep(1)));
    return rows;
}

std::vector<Rule> LanguagesTab(Box closeBox)
{
    return {
        ClickOn(Blinking({ 117, 95, "btn_language" }), MethodNext(1)),
        ClickOn({ 204, 479, "btn_ok" }, ShowStep(1)),
        ClickOn({ 285, 479, "btn_qx" }, ShowStep(1)),
        PressIn(closeBox, ShowStep(1)),
    };
}

std::vector<Rule> DetailsOnLanguagesTab()
{
    return {
        ClickOn(Blinking({ 373, 224, "btn_xxxx" }), MethodNext(1)),
        ClickOn({ 248, 537, "btn_ok" }, ShowStep(1)),
        ClickOn({ 329, 537, "btn_qx" }, ShowStep(1)),
        PressIn(Xy(467, 487, 121, 141), ShowStep(1)),
    };
}

std::vector<Rule> TextServicesConfirm()
{
    return {
        ClickOn(Blinking({ 194, 480, "btn_ok" }), MethodNext(1)),
        ClickOn({ 275, 480, "btn_qx" }, ShowStep(3)),
        PressIn(Xy(413, 433, 34, 54), ShowStep(3)),
    };
}
