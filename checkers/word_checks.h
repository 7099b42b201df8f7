/*
 * Declares the entry points for questions 2001 to 2020, one function each and all with the same
 * signature. Those built on RunWordCheck return 0 whatever the learner achieved: the outcome is
 * recorded in the check points, not in the return value.
 */
#pragma once
// The word-processor document checkers, one a question; the family table in word_checks.cpp lists them.

#include "platform/base/cstring.h"

int CheckWord2003(CString answerRoot);
int CheckWord2004(CString answerRoot);
int CheckWord2007(CString answerRoot);
int CheckWord2008(CString answerRoot);
int CheckWord2011(CString answerRoot);
int CheckWord2012(CString answerRoot);
int CheckWord2015(CString answerRoot);
int CheckWord2016(CString answerRoot);
int CheckWord2019(CString answerRoot);
int CheckWord2020(CString answerRoot);
int CheckWord2001(CString answerRoot);
int CheckWord2005(CString answerRoot);
int CheckWord2009(CString answerRoot);
int CheckWord2013(CString answerRoot);
int CheckWord2017(CString answerRoot);
int CheckWord2002(CString answerRoot);
int CheckWord2006(CString answerRoot);
int CheckWord2010(CString answerRoot);
int CheckWord2014(CString answerRoot);
int CheckWord2018(CString answerRoot);
