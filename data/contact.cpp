#include "data/contact.h"

#include "data/data_file_cipher.h"
#include "platform/base/files.h"
#include "platform/base/gbk.h"
#include "platform/base/profile.h"
#include "state/globals.h"
#include "state/settings.h"

#include <optional>
#include <string>

CString g_contactText;

namespace {

constexpr size_t kContactBytes = 1023;

CString ContactOf(const IniDocument& document)
{
    std::optional<std::string> value = document.Get("Version", "Contact");
    return TruncateToGbkBytes(value ? *value : std::string(kBuiltInContactText), kContactBytes);
}

// The text of "contact.dat": a "contact.ini" left in the learner folder by an earlier run is read as it
// stands; otherwise the file is deciphered in memory. The left-over file is removed either way.
CString ContactFromProgramFolder()
{
    CString leftOver = ResourcePath("contact.ini");
    std::optional<std::string> plain = ReadWholeFile(leftOver.view());
    if (!plain) {
        std::optional<std::string> enciphered = ReadWholeFile((g_appPath + "\\contact.dat").view());
        plain = DecryptData(enciphered.value_or(std::string()));
    }
    return ContactOf(IniDocument(UpToFirstZero(*plain)));
}

void FindContactText()
{
    CString text = ContactText();
    if (FileExists((g_appPath + "\\contact.dat").view()))
        text = ContactFromProgramFolder();
    DeleteFileAt(ResourcePath("contact.ini").view());
    g_contactText = text;
}

} // namespace

size_t WriteContactInfo(FILE* page)
{
    if (g_contactText.IsEmpty())
        FindContactText();
    std::string bytes = Utf8ToGbkLossy(g_contactText.view());
    return page ? std::fwrite(bytes.data(), 1, bytes.size(), page) : 0;
}
