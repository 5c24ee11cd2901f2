#include "sdk/analytics/AdjustEventTxtHelper.h"

#include "engine/data/FieldCodecs.h"
#include "engine/ui/Text.h"
#include "sdk/analytics/TextCharacters.h"

namespace Orvanta {

namespace {
constexpr const char* kStatementStart = "EventTokens.Add(";
}

void AdjustEventTxtHelper::Reflect(engine::TypeBuilder<AdjustEventTxtHelper>& type) {
    type.Field("_inputText", &AdjustEventTxtHelper::_inputText)
        .Required()
        .Field("_outputText", &AdjustEventTxtHelper::_outputText)
        .Required()
        .Method("TextDebug", &AdjustEventTxtHelper::TextDebug);
}

void AdjustEventTxtHelper::TextDebug() {
    const engine::Text* input = _inputText.get();
    const std::string result = Convert(input ? input->text : std::string());
    if (engine::Text* output = _outputText.get()) {
        output->text = result;
    }
}

std::string AdjustEventTxtHelper::Convert(const std::string& input) {
    std::string desired = kStatementStart;
    bool isWhiteSpaceConfirmed = true;
    int quoteCounter = 0;
    int eventTokenTextCounter = 0;
    for (std::size_t at = 0; at < input.size();) {
        const TextCharacter c = TextCharacters::Next(input, at);
        if (TextCharacters::IsWhiteSpace(c.codePoint)) {
            if (!isWhiteSpaceConfirmed) {
                desired += '"';
                isWhiteSpaceConfirmed = true;
                ++quoteCounter;
            }
        } else {
            if (isWhiteSpaceConfirmed) {
                desired += '"';
                isWhiteSpaceConfirmed = false;
                ++quoteCounter;
            }
            desired += c.bytes;
        }
        if (quoteCounter >= 5 && quoteCounter % 4 == 0) {
            if (eventTokenTextCounter % 2 == 0) {
                desired += ");\n";
                desired += kStatementStart;
            }
            ++eventTokenTextCounter;
        } else if (quoteCounter >= 3 && quoteCounter % 2 == 0) {
            desired += ',';
        }
    }
    desired += ");";
    return desired;
}

}  // namespace Orvanta
