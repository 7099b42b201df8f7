#pragma once
// The contact text every generated page carries in its footer: an HTML fragment from "contact.dat" of the
// program folder (an enciphered INI text) when that file exists, else from "cfg.ini", else built in.

#include "platform/base/cstring.h"
#include "state/settings.h"

#include <cstdio>

// The text once it is known; empty at start. At most 1023 bytes of its GBK form.
extern CString g_contactText;

// Writes the contact text at the page file's current position, as GBK and without a line end; returns the
// write's result (the number of bytes written).
size_t WriteContactInfo(FILE* page);
