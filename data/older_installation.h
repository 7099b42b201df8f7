#pragma once
// Taking a learner's data over from an older installation of the trainer, named by the setting
// [Settings] OldInstallFolder. It keeps its learner files in its sub-folder "pf_blue" and its records in
// the database "oprecord.mdb" of its folder (an SQLite file with the record database's tables). Nothing is
// ever overwritten: a learner file already in this installation's learner folder wins, and the old
// database is read only where its file counterpart is missing. Runs at start-up, after the catalogue is
// loaded and before the record database is opened.

void TakeOverOlderInstallation();
