#pragma once
// The learner's state: per question the unit-study status, the favourite and wrong-question marks; per
// video the watched range; per paper its last result; in database mode also the random papers, the exam
// history and the methods ever done. The loads and saves are Globals' (data/globals.h); this is what they
// keep between the two.
//
// The status files of the learner folder (GBK, one record a line, "\r\n"):
//   .tm.st          <tmid:%d><status:%d>                               every question
//   .favorite.dat   <tmid:%d><status:%d>  (an older form: a bare id)  the favourites
//   .error.dat      <tmid:%d><status:%d>                               the wrong questions
//   .video.st       <filename:%s><startpos:%d><endpos:%d><status:%d>   the current subject's videos
//   .test.st        <id:%d><lastchange:%d><timeused:%d><score:%d>      the current subject's papers
// The favourites and wrong questions stay in their files in database mode too.
//
// A part of the state is saved only after it was loaded, and never while the catalogue is empty, so that
// a run that ended early, or a file that could not be read, never has its stored state replaced by an
// empty one. Files are written whole through a temporary file. A line that names a record the catalogue
// lacks (another subject's video or paper, a question no longer there) is kept and written back.

#include <vector>

class CTM;

enum class LearnerPart { TMStatus, VideoStatus, TestStatus, Favorites, Errors };

bool IsLearnerPartLoaded(LearnerPart part);

// Forgets what was loaded and kept, as when the catalogue is freed: nothing is saved until loaded again.
void ForgetLearnerState();

// Forgets the lines a status file kept for records the catalogue lacks, so that the next save leaves them
// out: the learner cleared the favourites or the error book, and a mark of a question no longer taught
// goes with them.
void DropUnknownLearnerLines(LearnerPart part);

// Stores every loaded part now, the saves of the exit sequence in their order, then the exam being sat
// (data/exam_attempt.h). The program calls it each
// time the learner's state changes (a question left or finished, a favourite or wrong-question mark, a
// paper handed in, a video watched) and at exit, so that a killed program loses at most the question in
// hand. When parts cannot be written, the learner is told once, in one message naming their files
// (kUnwritableFilesMessage), until they are written again; the stored files keep what they held. A status
// file that is there but cannot be read is told (kUnreadableFileMessage) and never saved over.
void SaveLearnerState();

// What the timer of unstored records runs, every few seconds: stores what earlier saves could not, now,
// without waiting for a database another program holds. When a save did not store all of the learner's
// state (a full disk, a busy database), the whole state is saved again, so that every record of a finished
// question (its mark with its method and attempt rows) is stored together once there is room or the lock
// is gone; else only the rows and method-log lines that wait are. Nothing while a save is under way (a
// message box it shows runs the timer).
void StoreWaitingRecords();

// Empties the error book of the given questions as one change: their wrong-question marks, the lines the
// file kept for questions the catalogue lacks and, in database mode, the wrong questions of every exam
// attempt, rows and loaded records. In database mode the rows go first, in one transaction with a note of
// the questions cleared, and the file is written after it: a program killed between the two finds the note
// at its next start and writes the file as the clear would have, so that the clear is whole once its rows
// are gone. False, with nothing changed, when the rows cannot be cleared; false too when the file cannot be
// written (the learner is told, and the next save writes it).
bool ClearErrorBookMarks(const std::vector<CTM*>& questions);
