#pragma once
// The records the course catalogue becomes: chapters, knowledge points, question records, video lessons,
// exam papers, their items and exam results. They hold data only; the catalogue loader fills them and the
// learner store carries the learner's state in them. All texts are UTF-8. The subject, CKM, lives in km.h.

#include "platform/base/cstring.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class CKM;
class CZSD;
class CTM;

// A chapter of a subject; owns its knowledge points.
class CZhangjie {
public:
    virtual ~CZhangjie();

    int m_nId { 0 }; // unique within the subject; chapters are numbered 1..n in catalogue order
    int m_nKmId { 0 };
    CString m_strName;
    double m_timeA { 0 }; // practice time spent on the chapter, in days (written by the learning analysis)
    double m_timeB { 0 }; // video time spent on the chapter, in days (written by the learning analysis)
    CKM* m_pKM { nullptr };
    std::vector<std::unique_ptr<CZSD>> m_points;
};

// A knowledge point of a chapter; lists its questions, which g_tmList owns.
class CZSD {
public:
    virtual ~CZSD() = default;

    int m_nId { 0 }; // unique within the chapter
    int m_nKmId { 0 };
    int m_nZjId { 0 };
    CString m_strDesc;
    int m_nRequire { 0 }; // requirement level of the syllabus
    int m_nParamA { 600 }; // preset numbers of every knowledge point; nothing reads them yet
    int m_nParamB { 60 };
    CZhangjie* m_pZhangjie { nullptr };
    std::vector<CTM*> m_questions;
};

// One question of the catalogue ("tm" or "wzt" line) with the learner's state of it.
class CTM {
public:
    virtual ~CTM() = default;

    int m_nId { 0 };
    int m_nSeq { 0 }; // running number among the catalogue's question lines, dropped lines included
    int m_nLeix { 0 }; // 0 operation, 1 single choice, 2 multiple choice, 3 fill-in, 4 answered in a real file
    CString m_strNo; // display number: chapter and position, "%d-%d" or "%d.%d"
    int m_nKmId { 0 };
    int m_nZjId { 0 };
    int m_nZsdId { 0 };
    int m_nDiff { 0 };
    int m_nJifen { 0 };
    int m_posX { 0 }; // offset added to the demonstration's coordinates
    int m_posY { 0 };
    CString m_strZsdDesc;
    CString m_strTmDesc;
    CString m_strOptions; // choice options of a text question
    CString m_strKey; // answer key of a text question
    CString m_strAnswer; // the learner's last answer to a text question
    int m_nFullScore { 0 };
    int m_nPartScore { 0 };
    int m_bFavorite { 0 };
    int m_bError { 0 };
    int m_status { 0 }; // done in unit-study practice; the value saved as the question's status
    int m_favStatus { 0 }; // done while practising the favourites
    int m_errStatus { 0 }; // done while practising the wrong questions
    int m_paperStatus { 0 }; // done while practising a paper's questions
    CZSD* m_pZSD { nullptr };
    CKM* m_pKM { nullptr };
    int m_nPracticeCount { 0 };
    int m_result { 0 }; // latest attempt: 2 right, 1 finished or partly right, 0 none, -1 begun or wrong
    int m_bStored { 0 }; // the learner store holds a row for the question
    int m_bChanged { 0 }; // the learner state changed since loading
    int m_bExamAnswered { 0 }; // brought to its last step during an exam
    // m_result came from an exam (the question was opened last as a paper's item); the practice it had before
    // is then m_nPracticeResult. The study progress counts practice only: an exam is told by its paper.
    int m_bExamResult { 0 };
    int m_nPracticeResult { 0 };
    int m_bInPaper1 { 0 }; // an item of paper 1 refers to the question
};

// The result of the question's latest practice in this run: what m_result was before an exam took the
// question as its item, or m_result itself.
inline int PracticeResult(const CTM& question)
{
    return question.m_bExamResult ? question.m_nPracticeResult : question.m_result;
}

// Notes where the question is opened, before it is shown: as an exam's item, its practice result is kept
// apart from what the exam does to m_result; outside an exam m_result is its practice result again.
inline void NoteQuestionOpened(CTM& question, bool inExam)
{
    if (inExam && !question.m_bExamResult)
        question.m_nPracticeResult = question.m_result;
    question.m_bExamResult = inExam ? 1 : 0;
}

// A video lesson of the current subject.
class CVideo {
public:
    virtual ~CVideo() = default;

    int m_nKmId { 0 };
    int m_nZjId { 0 };
    int m_nZsdId { 0 };
    CString m_strFileName; // the key of the video's learner state
    int m_nLength { 0 };
    int m_nJifen { 0 };
    CString m_strDesc;
    int m_nStartPos { 0 };
    int m_nEndPos { 0 };
    int m_nTimeUsed { 0 };
    std::int64_t m_tLastChange { 0 };
    int m_nStatus { 0 };
    int m_bChanged { 0 };
};

// An item of a paper.
class CTestTM {
public:
    virtual ~CTestTM() = default;

    int m_nMark { 0 }; // 2 once the learner marked the item during an exam
    int m_nKmId { 0 };
    int m_nTestId { 0 };
    int m_nIndex { 0 }; // item number
    int m_nTmId { 0 };
    CTM* m_pTM { nullptr }; // the question record; none for real-exam items and unknown ids
    double m_dScore { 2.5 }; // weight of the item in a simulated paper
    int m_nScore { 0 }; // points of a real-exam item
};

// One finished attempt of a paper.
class CTestRecord {
public:
    static constexpr int kMaxErrorIds = 40; // a paper has 40 items

    virtual ~CTestRecord() = default;

    // Appends a wrong question's id; ids beyond the 40th are not kept. False when the id was not kept.
    bool AddErrorId(int id);

    int m_nKmId { 0 };
    int m_nTestId { 0 };
    int m_tLastChange { 0 };
    int m_nTimeUsed { 0 };
    int m_nScore { 0 };
    int m_nErrorCount { 0 };
    std::array<int, kMaxErrorIds> m_errorIds {};
};

// An exam paper of a subject; owns its items and results.
class CTest {
public:
    static constexpr int kSimulated = 0; // m_nKind of a "test" paper
    static constexpr int kRandom = 1;
    static constexpr int kRefined = 3; // "test_v"
    static constexpr int kRealExam = 4; // "testzt"

    virtual ~CTest();

    int m_nKmId { 0 };
    int m_nId { 0 };
    CString m_szName; // "试卷一(模拟)" and the like
    int m_nKind { 0 }; // 0 simulated ("test"), 1 random, 3 refined ("test_v"), 4 real exam ("testzt")
    std::int64_t m_tStart { 0 };
    std::int64_t m_tEnd { 0 };
    int m_nCurScore { 0 }; // score of the attempt just handed in
    int m_nScore { -1 }; // last score; -1 never sat
    int m_nTotal { 0 }; // sum of the item points of a real-exam paper
    int m_nTimeUsed { -1 }; // seconds of the last attempt; -1 never sat
    std::int64_t m_tLastChange { 0 };
    int m_bTaken { 0 }; // an attempt was handed in during this session
    int m_bAnswerViewed { 0 }; // a hint or demonstration was opened during the running exam
    double m_studyTime { 0 }; // exam time spent on the paper, in days (written by the learning analysis)
    CString m_strFile; // file reference of a real-exam paper
    std::vector<std::unique_ptr<CTestRecord>> m_records; // oldest first
    std::vector<std::unique_ptr<CTestTM>> m_items; // catalogue order
};
