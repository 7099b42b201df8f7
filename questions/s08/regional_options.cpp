/*
 * Builds the rows of each dialog screen by joining the one row that leads on to the dialog's foot,
 * whose other buttons go back to a fixed step.
 */
#include "questions/s08/regional_options.h"

namespace {

// The dialog's foot where it shows its first tab.
constexpr DialogFoot kRegionalFoot { { 204, 479, "btn_ok" }, { 285, 479, "btn_qx" } };

DialogFoot RegionalFoot(std::optional<Box> closeBox)
{
    DialogFoot foot = kRegionalFoot;
    // Assigned even when closeBox is empty; the foot then has no close box.
    foot.close = closeBox;
    return foot;
}

} // namespace

std::vector<Rule> CustomizeOnRegionalOptions(std::optional<Box> closeBox)
{
    return RegionalFoot(closeBox).Rows(ClickOn(Blinking({ 335, 196, "btn_zdy" }), MethodNext(1)), 1);
}

std::vector<Rule> LanguagesTab(Box closeBox)
{
    return RegionalFoot(closeBox).Rows(ClickOn(Blinking({ 117, 95, "btn_language" }), MethodNext(1)), 1);
}

std::vector<Rule> DetailsOnLanguagesTab()
{
    return kLanguagesFoot.Rows(ClickOn(Blinking({ 373, 224, "btn_xxxx" }), MethodNext(1)), 1);
}

std::vector<Rule> TextServicesConfirm()
{
    // OK itself leads on here, so false leaves out the foot's usual OK row, which would go back to
    // step 3.
    return kTextServicesFoot.Rows(kTextServicesFoot.BlinkingOk(MethodNext(1)), 3, false);
}
