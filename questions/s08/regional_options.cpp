#include "questions/s08/regional_options.h"

namespace {

// The dialog's foot where it shows its first tab, where it shows its Languages tab with Details, and the
// foot of Text Services and Input Languages, which Details opens.
constexpr DialogFoot kRegionalFoot { { 204, 479, "btn_ok" }, { 285, 479, "btn_qx" } };
const DialogFoot kLanguagesFoot {
    .ok = { 248, 537, "btn_ok" }, .cancel = { 329, 537, "btn_qx" }, .close = Xy(467, 487, 121, 141)
};
const DialogFoot kTextServicesFoot {
    .ok = { 194, 480, "btn_ok" }, .cancel = { 275, 480, "btn_qx" }, .close = Xy(413, 433, 34, 54)
};

DialogFoot RegionalFoot(std::optional<Box> closeBox)
{
    DialogFoot foot = kRegionalFoot;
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
    return kTextServicesFoot.Rows(kTextServicesFoot.BlinkingOk(MethodNext(1)), 3, false);
}
