#include "questions/s08/regional_options.h"

std::vector<Rule> CustomizeOnRegionalOptions(std::optional<Box> closeBox)
{
    std::vector<Rule> rows {
        BlinkingButton(335, 196, "btn_zdy", MethodNext(1)),
        Button(204, 479, "btn_ok", ShowStep(1)),
        Button(285, 479, "btn_qx", ShowStep(1)),
    };
    if (closeBox)
        rows.push_back(PressIn(*closeBox, ShowStep(1)));
    return rows;
}

std::vector<Rule> LanguagesTab(Box closeBox)
{
    return {
        BlinkingButton(117, 95, "btn_language", MethodNext(1)),
        Button(204, 479, "btn_ok", ShowStep(1)),
        Button(285, 479, "btn_qx", ShowStep(1)),
        PressIn(closeBox, ShowStep(1)),
    };
}

std::vector<Rule> DetailsOnLanguagesTab()
{
    return {
        BlinkingButton(373, 224, "btn_xxxx", MethodNext(1)),
        Button(248, 537, "btn_ok", ShowStep(1)),
        Button(329, 537, "btn_qx", ShowStep(1)),
        PressIn(Xy(467, 487, 121, 141), ShowStep(1)),
    };
}

std::vector<Rule> TextServicesConfirm()
{
    return {
        BlinkingButton(194, 480, "btn_ok", MethodNext(1)),
        Button(275, 480, "btn_qx", ShowStep(3)),
        PressIn(Xy(413, 433, 34, 54), ShowStep(3)),
    };
}
