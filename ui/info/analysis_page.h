#pragma once
// The learning-analysis page ".ana.htm": a pie of the mastered and not-mastered questions with the
// practice time, a line of the mock-paper scores with the exam time and the score table, and a list of the
// first and latest study, the span in days, the program starts and the run time. Under it, the choice of
// the three study reports. The charts are drawn in the page by the JSChart object of "js/jscharts_mb.js".

#include "ui/info/learning_stats.h"

class CDHtmlDialog;
class PageFile;

// Writes the page of the figures into an open page file, head to footer.
void WriteAnalysisPage(PageFile& page, const LearningStats& stats);

// What the learner's click on "btn_ana" does: in database mode the figures are read (the chapter and
// paper times into the subject's records), the page written and shown, and the answer is true. In file
// mode, with no subject, or when the page cannot be created (after "创建文件失败！"), nothing is shown and
// the answer is false.
bool ShowLearningAnalysis(CDHtmlDialog& dialog);
