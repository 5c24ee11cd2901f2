#pragma once
// A developer's text tool, run from a UI button: turns pasted text (event names and tokens
// separated by white space) into lines of the statements that fill the analytics manager's
// token table, by fixed character rules:
//
//   - a word starts with a double quote; white space after a word closes it with one (only the
//     first white-space character after it counts);
//   - after each character, with q the number of quotes written so far: when q is a multiple of 4
//     of at least 8, every other such character ends the statement (");", a line feed and a new
//     "EventTokens.Add("); otherwise, when q is even and at least 4, a "," follows;
//   - the text starts with "EventTokens.Add(" and ends with ");".
//
// So "a b c d " (each word followed by one white-space character) gives
// EventTokens.Add("a""b","c","d");
// EventTokens.Add();
// The rules follow the characters, not the meaning: a second white-space character after a
// word writes another ",", and a last word without white space after it stays open.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/TypeBuilder.h"

namespace engine {
class Text;
}

namespace Orvanta {

class AdjustEventTxtHelper : public engine::Component {
public:
    static constexpr const char* kTypeName = "AdjustEventTxtHelper";
    static void Reflect(engine::TypeBuilder<AdjustEventTxtHelper>& type);

    // Reads the input text (empty without one) and shows the result in the output text.
    void TextDebug();

    // The rules on their own, for any text.
    static std::string Convert(const std::string& input);

private:
    engine::Ref<engine::Text> _inputText;
    engine::Ref<engine::Text> _outputText;
};

}  // namespace Orvanta
