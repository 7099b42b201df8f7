#pragma once
// The question factory: turns a question id of the bank (1001 to 1643) into a loaded question object of
// the class CTM followed by the id. Each question class registers its maker once, in its own source file:
//
//   STUDIO_QUESTION(1001, CTM1001)
//
// A library of question classes is linked whole, so that every registration runs at start-up.

#include "platform/base/win_types.h"

#include <memory>
#include <vector>

class CFrameMgr;
class CWnd;
class QuestionPlayer;

constexpr int kFirstQuestionId = 1001;
constexpr int kLastQuestionId = 1643;

using QuestionMaker = CFrameMgr* (*)();

// Registers the maker of a question id; false for an id outside the bank. A second class for an id
// already registered ends the program at start, with a message naming the id.
bool RegisterQuestionClass(int id, QuestionMaker maker);
bool HasQuestionClass(int id);
// The maker registered for id, nullptr when it has none: an object of the class alone, nothing loaded.
QuestionMaker QuestionClassOf(int id);
// The ids that have a class, in ascending order.
std::vector<int> RegisteredQuestionIds();

// Makes the question of id, makes it g_pCurQuestion before anything else happens to it, hands it its owner
// window and its player, links it to the first catalogue record of its id, loads its container and step
// file and builds its hidden step windows (which calls its BuildStep with 0). The caller owns the result
// and shows step 1. An id with no class, or whose container is missing or damaged (told to the learner,
// naming the file), gives nullptr and leaves g_pCurQuestion empty.
CFrameMgr* CreateQuestion(CWnd* owner, QuestionPlayer& player, int x, int y, BOOL showHelpButton, int id);
// The same for a question object made elsewhere, under any id (the tests' own question classes, whose ids
// lie outside the bank): question becomes g_pCurQuestion, is handed owner and player, linked and loaded,
// and is returned; when its container cannot be read it is deleted and nullptr is returned. CreateQuestion
// comes here too: this is the one path by which a question gets its player.
CFrameMgr* LoadQuestion(
    CFrameMgr* question, CWnd* owner, QuestionPlayer& player, int x, int y, BOOL showHelpButton, int id);

// Formats into a buffer of 256 bytes, never past it.
int FormatBounded(char* buffer, const char* format, ...) __attribute__((format(printf, 2, 3)));

#define STUDIO_QUESTION(id, ClassName)                                                                                 \
    static const bool g_registered##ClassName = RegisterQuestionClass(id, []() -> CFrameMgr* { return new ClassName; })
