/*
 * A shared counter of open questions: each Asking raises it, and its destructor lowers it and
 * signals allAnswered at zero.
 */
#include "document/modalquestions.h"

ModalQuestions &ModalQuestions::instance()
{
    static ModalQuestions questions;
    return questions;
}

ModalQuestions::Asking::Asking()
{
    ++instance().open_;
}

ModalQuestions::Asking::~Asking()
{
    ModalQuestions &questions = instance();
    if (--questions.open_ == 0)
        emit questions.allAnswered();
}
