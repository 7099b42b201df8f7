#pragma once
// What a question asks of the window that plays it, its owner (the main window): the list the learner
// is working through, which decides the status flag a finished question sets, and a fresh practice page
// once the owner has been fitted around a step. An owner that does not offer it gets neither.

// List modes of the player.
constexpr int kListUnitStudy = 1;
constexpr int kListFavourites = 2;
constexpr int kListMockExam = 3;
constexpr int kListWrongQuestions = 4;

class QuestionPlayer {
public:
    virtual ~QuestionPlayer() = default;

    virtual int ListMode() const = 0;
    // The owner was fitted around a newly shown step: it rewrites its practice side page.
    virtual void OnStepFitted() = 0;
};
