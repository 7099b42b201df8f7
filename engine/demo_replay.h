#pragma once
// The demonstration replay: a worker thread that plays the current question's demonstration script on
// the live step windows, as the learner's own hand would. It moves a virtual cursor (which question
// callbacks read through GetSimCursorPos), has the main window show a fake pointer and a ring at each
// click, delivers mouse messages to the windows under the cursor, types keys into the window layer as a
// keyboard does, fills the focused field and switches steps. While it runs, g_bDemoMode is 1 and the
// question records no methods.
//
// The replay thread never touches a window or the question. Everything it asks of the user-interface
// thread goes by message: the step switches and typed texts (posted to the main window, naming the
// question by its serial, the text a copy the message owns), the ring and the pointer (sent to the main
// window, whose handlers are CDemoDisplay's), and the mouse messages (posted to the question's relay,
// CDemoRelay). Before each command it waits until the user-interface thread has handled what it posted
// before, then checks that the demonstration should go on: g_bDemoMode still 1, its question still
// there, and no newer demonstration started. A stop therefore takes effect after the current command.
//
// Started on the user-interface thread:
//
//     g_bDemoMode = 1;
//     ... the player may rebuild the question and move it to the learner's step ...
//     BeginDemoReplay(this);   // this: the main window, which receives the demonstration's messages
//
// The replay posts WM_QUESTION_DONE (wParam 0, lParam the question's serial) to the main window when it
// ends with its question still there.

#include "platform/base/win_types.h"

#include <atomic>
#include <functional>

class CWnd;

// Replay modes the script switches, shared with the user-interface thread like the other demonstration
// words (data/globals.h).
extern std::atomic<int> g_demoSmoothPath; // a run of MoveTo and Delay commands is played as one straight path
extern std::atomic<int> g_demoRealCursor; // between BeginMouse and EndMouse: the layer's system cursor moves

// Starts the demonstration of the current question on its current step window, shown by mainWnd. The
// script is read first, here (its message boxes show now); the thread gets its own copy of the commands
// and of the screen origin of the script's coordinates. Returns FALSE, with g_bDemoMode cleared, when no
// question is on the screen or no thread could be started.
BOOL BeginDemoReplay(CWnd* mainWnd);

// "Demonstrate from here", the one start of the answer demonstration every panel offers: with a question on
// the screen, the demonstration mode is set, the player builds the question anew through rebuild (each
// road its own way: the practice page, the side panel and the exam panel leave and reopen their item
// differently), the new question is moved to the step the learner was on when toLearnersStep says so and
// that step is past the first, and the replay begins on mainWnd. FALSE, with the demonstration mode
// cleared, when there is no question before or after the rebuild or the replay cannot start.
// Not a member of the question: the rebuild deletes the question the call starts from and makes the one
// the replay plays, so no question object lives through the whole call; the stop touches no question at
// all, only the demonstration mode.
BOOL DemonstrateFromHere(CWnd* mainWnd, bool toLearnersStep, const std::function<void()>& rebuild);
// Ends a running demonstration (it stops after its current command); false when none ran.
bool StopDemonstration();

// The thread procedure BeginDemoReplay starts; param is the replay it prepared, which the thread owns.
UINT DemoThreadProc(void* param);

// How many replay threads have not ended yet.
int RunningDemoReplays();

// Whether a key-down of Enter or Esc the program has just taken from its queue is one a replay typed,
// rather than the learner's: the learner's Enter and Esc stop a demonstration, the replay's do not.
bool IsReplayedStopKey(UINT key);

// For the program's exit, before it deletes the question and takes down its windows: stops every replay
// at once (a wait in progress ends early) and handles messages until their threads have ended, for at
// most timeoutMs. False when some thread was still running then.
bool EndDemoReplays(DWORD timeoutMs = 5000);
