/*
 * Shows a game value in the label on the same object, chosen by the object's name. Start finds the
 * label and remembers its text; each Update looks the name up in a table and runs the matching
 * row's function, which reads the current value and may put the remembered text in front.
 */
#include "FText.h"

#include <functional>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/services/Services.h"
#include "game/model/Vars.h"

namespace {

struct Row {
    const char* name;
    std::function<std::string(const std::string& textStart)> label;
};

// In the order the names are compared.
const Row kRows[] = {
    {"txtGuessRemaining", [](const std::string&) { return std::to_string(Vars::guessRemaining); }},
    {"txtLevel", [](const std::string& start) { return start + std::to_string(Vars::Level); }},
    {"txtLevelCreator",
     [](const std::string& start) { return start + std::to_string(Vars::LevelCreatorEnabled); }},
    {"txtMatrixXSize", [](const std::string&) { return std::to_string(Vars::matrixXSize); }},
    {"txtMatrixYSize", [](const std::string&) { return std::to_string(Vars::matrixYSize); }},
    {"txtMistakes",
     [](const std::string& start) { return start + std::to_string(Vars::guesses_Mistaken); }},
    {"txtScore", [](const std::string&) { return std::to_string(Vars::Score()); }},
    {"txtTimeLapse", [](const std::string&) { return Vars::timeElapsedText; }},
    {"txtVersion",
     [](const std::string&) {
         return FText::kVersionPrefix + engine::Services::Application().Version();
     }},
};

}  // namespace

void FText::Start() {
    engine::Text* label = gameObject().GetComponent<engine::Text>();
    TextComponent = label;
    if (label) {
        // Taken once, because Update overwrites the label: adding the number to the current text
        // would turn "Level 3" into "Level 33" a frame later.
        TextStart = label->text();
    }
}

void FText::Update() {
    engine::Text* label = TextComponent.get();
    if (!label) {
        return;
    }
    // The names in the table are distinct, so at most one row writes.
    for (const Row& row : kRows) {
        if (gameObject().name() == row.name) {
            label->SetText(row.label(TextStart));
        }
    }
}
