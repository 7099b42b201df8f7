/*
 * Hands new hint lines and step records to the current question.
 */
#include "engine/frame_info.h"

#include "engine/frame_mgr.h"

CHelpLine::CHelpLine() { RegisterWithCurrentQuestion(this); }

CFrameInfo::CFrameInfo() { RegisterWithCurrentQuestion(this); }
