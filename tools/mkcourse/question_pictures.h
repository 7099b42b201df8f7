#pragma once
// The pictures of a generated question's container, each with its description (what the recipe digests in place
// of its bytes): each step's screen as planned; then every picture the class asked for that the course does not
// hold: a hot-spot's at rest and under the pointer, cut from its step's screen where a line draws it (else drawn as
// a push button with its caption), a drag's image cut from where the drag starts, a stand-in for any other name.

#include "tools/mkcourse/question_reading.h"
#include "tools/mkcourse/question_source.h"

#include <string>
#include <vector>

namespace mkcourse {

// The name of step's screen in the container ("1.jpg"), the step file's background.
std::string ScreenPictureName(int step);

// Adds the pictures to source.images and their descriptions to recipes, in the same order: each step's screen,
// then each of missing (the names the class asked for and found nowhere). Drawn and encoded where drawn, else
// named and described alone (their bytes empty).
void AddPictures(const QuestionReading& q, const std::vector<std::string>& missing, bool drawn, QuestionSource& source,
    std::vector<std::string>& recipes);

// The digest of the container with each picture's description in place of its bytes.
std::string RecipeOf(const QuestionSource& source, const std::vector<std::string>& recipes);

} // namespace mkcourse
