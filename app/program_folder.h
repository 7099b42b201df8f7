#pragma once
// Where the trainer's program folder lies. The course (catalogue, question files, the pages' assets, the
// default settings) is read-only once installed, and the learner's files lie in the program folder beside
// it. So each user gets a program folder of their own under the user's data folder, made from the course
// on first start and refreshed from a newer course without touching the learner's files.

#include <string>
#include <vector>

// The course the executable came with: the executable's folder when the course lies beside it (a build),
// else <prefix>/share/studio for an executable in <prefix>/bin (an installation); "" when neither has one.
std::string CourseFolder(const std::string& executableFolder);

// The user's home: $HOME, or without it the home the password database gives the user; "" when neither names
// one.
std::string HomeFolder();
// The user's program folder: $XDG_DATA_HOME/studio, or ~/.local/share/studio when that is not set; "" when the
// user has no home.
std::string UserProgramFolder();

// What a program folder lacks of what the trainer cannot start without, each as the learner is told of it:
// the learner folder "resource" (it holds the pages' style sheets and pictures) and the catalogue
// "db\main.dll". Empty when the folder has both.
std::vector<std::string> MissingProgramParts(const std::string& folder);

// Makes in folder each folder of course, empty ones too, and copies into it each file of course that
// folder lacks or that the course has newer than folder's copy, except the executable (skipped by its name). The
// settings file "cfg.ini" is copied only while folder has none: from then on it is the learner's. Files the course does
// not have (the learner's records, logs, pages, database) are never touched. Each file is written whole under a
// temporary name and renamed. Answers false when the folder cannot be made or a file copied, with the reason in
// error as the learner is told it: the path and why (a file where a folder should be, or the system's reason).
bool RefreshFromCourse(
    const std::string& course, const std::string& folder, const std::string& executableName, std::string& error);
