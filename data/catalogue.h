#pragma once
// The course catalogue "db\main.dll": one enciphered GBK text, one record a line, each line a run of tags
// "<name:value>" in any order. Globals::LoadKMFromXML reads it into g_kmList, g_tmList and g_pCurKM.
//
//   <type:km><id:1><name:...><version:20150402>                       subject
//   <type:zj><kmid:1><zjid:1><name:...>                               chapter
//   <type:zsd><kmid:1><zjid:1><id:1><require:2><desc:...>             knowledge point
//   <type:tm><tmid:1001><leix:0><kmid:1><zjid:1><zsdid:1><diff:1><disabled:1><jifen:1><zsddesc:...><tmdesc:...>
//   <type:wzt>... <tmdesc:.../tmdesc><leix:1><opt:.../opt><ans:.../ans><fscore:2><pscore:1>
//   <type:video><kmid:1><zjid:1><filename:1001.wmv><length:120><jifen:1><desc:...>
//   <type:test><kmid:1><testid:1><tmindex:1><tmid:1001>                item of a simulated paper (test_v: refined)
//   <type:testzt><kmid:1><testid:3><file:zt1><tms:4001,4019>           real-exam paper
//
// A record links only to parents that came before it. A question line is kept only when its "disabled"
// value is not 0.

#include "platform/base/cstring.h"

#include <string_view>

// What the learner is told, and the session log keeps, when the catalogue file ends in the middle of a block
// or its text in the middle of a record (Globals::LoadKMFromXML still loads the lines it has).
inline constexpr const char* kCatalogueTruncatedMessage = "课程目录文件（db\\main.dll）不完整，只载入了其中完整的部分，"
                                                          "有些题目可能缺失。请重新安装课程。已有的学习记录不受影响。";

// What the learner is told, and the session log keeps, when the catalogue's text holds bytes that are no text
// (a part of the file written over deciphers to noise) or a line that is no record the loader takes.
inline constexpr const char* kCatalogueDamagedMessage
    = "课程目录文件（db\\main.dll）已损坏，其中读不出的记录没有载入，"
      "有些题目可能缺失或显示有误。请重新安装课程。已有的学习记录不受影响。";

// Builds the records of a deciphered catalogue text and appends them to the global lists. False when the text
// shows damage: up to the zeros that fill its last block, a byte that is neither a GBK character nor printable
// ASCII, a tab or a line end; or a line that holds something but is no record, being of no known type or
// without a tag its type requires. A question the course switched off ("<disabled:0>") is no damage.
bool LoadCatalogueText(std::string_view gbkText);

// Frees every record of the catalogue: the question records, then the subjects with all they own.
void FreeCourseRecords();

// Points of a real-exam item, by question id; 0 for an id the table does not list.
int RealExamItemScore(int questionId);

// The display name of a subject's paper: "试卷" and the Chinese numeral of its 1-based position ("试卷三(模拟)"),
// the position in decimal past twenty; kind gives "(模拟)", "(精炼)" or "(全真)".
CString PaperName(int position, int kind);
