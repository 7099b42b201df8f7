#pragma once
// Taking a learner's data over from an older installation of the trainer, named by the setting
// [Settings] OldInstallFolder. It keeps its learner files in its sub-folder "pf_blue" and its records in
// the Access database "oprecord.mdb" of its folder (tables tb_st_tm and tb_st_test). Nothing is ever
// overwritten: a learner file already in this installation's learner folder wins, and the old database is
// read only where its file counterpart is missing. Runs at start-up, after the catalogue is loaded and
// before the record database is opened.

#include "platform/db/access_file.h"

#include <functional>
#include <memory>
#include <string>

// Opens the old database at a path; nullptr when it is none.
using OldDatabaseOpener = std::function<std::unique_ptr<TableReader>(const std::string& path)>;

void TakeOverOlderInstallation(const OldDatabaseOpener& open = OpenAccessFile);
