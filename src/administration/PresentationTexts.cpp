/*
 * Holds the fixed screen texts and instruction paragraphs of the question presentation in English
 * and Spanish, and picks between them by a language name. IsSpanish compares the name against
 * "SPANISH" without regard to case, and TextsFor and InstructionText both decide through it, so
 * any other name, including an empty one, gets English. InstructionText joins the lines of one
 * instruction block (0 general, 1 and 2 sections) into one string and throws for any other
 * section.
 */
#include "PresentationTexts.h"

#include <array>
#include <cctype>
#include <stdexcept>

namespace zelj {
namespace {

// The strings fill PresentationTexts in its member order, so kSpanish must keep the same order for
// each slot to hold the matching text.
constexpr PresentationTexts kEnglish{
    "Question Presentation",
    "When ready press Enter to continue.",
    "Use Up or Down arrow keys to highlight answer, then press Enter. Press F10 for the "
    "previous question.",
    "Press enter to select this answer. Press Tab or Arrows to hear question again.",
    "Press enter to select this answer.",
    "Presentation Note",
    "You have completed this part of the test. Press Enter to continue.",
    "You have completed the test. Thank you for your participation.\n\nPress Enter to "
    "continue.",
};

// The Spanish counterparts, slot for slot with kEnglish; TextsFor returns these only when
// IsSpanish matches the language.
constexpr PresentationTexts kSpanish{
    "Presentación de preguntas",
    "Oprima la tecla «Enter» para seguir.",
    "Oprima las teclas de flechas Hacia Arriba o Hacia Abajo para iluminar su respuesta. "
    "Luego oprima la tecla «Enter». Oprima la tecla «F10» para ver la pregunta anterior.",
    "Escoja una respuesta y oprima la tecla «Enter». Puede utilizar la tecla «Tab» para que "
    "le repitan la pergunta.",
    "Escoja una respuesta y oprima la tecla «Enter».",
    "Nota de Presentación",
    "Usted ha terminado esta parte de la prueba. Oprima la tecla «Enter» para seguir.",
    "Usted ha terminado la prueba. Se le agradece su participación.\n\nOprima la tecla "
    "«Enter» para terminar.",
};

// The instruction paragraphs below are DEMONSTRATION CONTENT, written for this program
// so that the test runs end to end; a licensee replaces them with the licensed wording.
// The headings, the number of lines and the closing prompts are the test's own.

constexpr std::array kEnglishGeneral = {
    "Instructions",
    "",
    " The statements that follow are about you, and your answers are personal",
    " and confidential. Read each statement and choose the answer that is true",
    " for you now, not the one that was true some time ago.",
    "",
    " Answer every statement truthfully. Your records may be reviewed, so",
    " honest answers are the best answers.",
    "",
    " Some statements may not seem to apply to you. Answer them anyway: if you",
    " have never owned a car, \"I drive my car too fast\" is answered False, and",
    " \"I have never owned a car\" is answered True. There are no trick",
    " questions in this test.",
    "",
    " Use the Up and Down arrow keys to change the highlighted answer, and press",
    " Enter to accept it. Press Tab to hear the statement again.",
    " Press F10 to go back to the statement before.",
    "",
    " If you are not sure what a statement means, ask your supervisor. Take",
    " your time and answer every statement.",
    " Press the Enter key to begin.",
};

// Each element becomes one line, so the empty strings give blank lines between the heading, the
// rule and the prompt.
constexpr std::array kEnglishSection1 = {
    "Section 1",
    "",
    " The statements of this section are answered TRUE or FALSE.",
    "",
    " Highlight \"True\" if the statement is true for you, or \"False\" if it is",
    " not, and press Enter.",
    "",
    " Press Enter to begin.",
};

// The two empty elements give two blank lines before the indented prompt.
constexpr std::array kEnglishSection2 = {
    "Section 2",
    "",
    " The statements of this section have four answers. Highlight the number",
    " of your answer (1, 2, 3 or 4) and press Enter.",
    "",
    "",
    "     Press Enter to begin.",
};

// The general paragraph is one element, so Lines ends it with a single CR LF, while the English
// block breaks line by line.
constexpr std::array kSpanishGeneral = {
    "Instrucciones",
    " Las frases que siguen hablan de usted, y sus respuestas son personales y "
    "confidenciales. Lea cada frase y escoja la respuesta que sea cierta para usted ahora. "
    "Conteste con la verdad, porque sus datos pueden ser revisados. Algunas frases quizá "
    "no se refieran a usted; contéstelas de todos modos: si nunca ha tenido un carro, "
    "\"Manejo mi carro demasiado rápido\" se contesta Falso. No hay preguntas con trampa. "
    "Use las flechas Hacia Arriba y Hacia Abajo para iluminar una respuesta y oprima "
    "«Enter» para aceptarla; oprima «Tab» para oír la frase otra vez y «F10» para volver a "
    "la frase anterior. Si tiene dudas, pregunte a su supervisor. Tómese su tiempo y "
    "conteste todas las frases.",
    "",
    "Oprima «Enter» para comenzar.",
};

// Unlike the English block, there is no heading line, only the paragraph.
constexpr std::array kSpanishSection1 = {
    " Las frases de esta sección se contestan Verdadero o Falso. Si la frase es cierta para "
    "usted, ilumine \"Verdadero\" y oprima «Enter». Si no lo es, ilumine \"Falso\" y oprima "
    "«Enter».",
};

// The trailing empty element adds one bare CR LF after the paragraph.
constexpr std::array kSpanishSection2 = {
    " Las frases de esta sección tienen cuatro respuestas. Ilumine el número de su "
    "respuesta (1, 2, 3 o 4) y oprima «Enter».",
    "",
};

// N is deduced from the array, and the tables above deduce to std::array<const char*, N> from
// their literals, so every table fits this signature.
template <std::size_t N>
std::string Lines(const std::array<const char*, N>& lines) {
    std::string text;
    for (const char* line : lines) {
        text += line;
        // Every line ends with CR LF, the last one too: the eight elements of kEnglishSection1
        // give eight CR LF pairs.
        text += "\r\n";
    }
    return text;
}

}  // namespace

bool IsSpanish(std::string_view language) {
    constexpr std::string_view kSpanishName = "SPANISH";
    // The length check comes first, so "SPAN" or "SPANISHX" fail before the loop can index past
    // kSpanishName.
    if (language.size() != kSpanishName.size()) {
        return false;
    }
    for (std::size_t i = 0; i < language.size(); ++i) {
        // The cast to unsigned char keeps bytes above 127 from reaching toupper as negative
        // values; "spanish" and "Spanish" match, "Español" does not.
        if (std::toupper(static_cast<unsigned char>(language[i])) != kSpanishName[i]) {
            return false;
        }
    }
    return true;
}

const PresentationTexts& TextsFor(std::string_view language) {
    // Any name that is not Spanish, an empty one included, falls back to English.
    return IsSpanish(language) ? kSpanish : kEnglish;
}

std::string InstructionText(std::string_view language, int section) {
    const bool spanish = IsSpanish(language);
    switch (section) {
        case 0:
            return spanish ? Lines(kSpanishGeneral) : Lines(kEnglishGeneral);
        case 1:
            // The English section 1 text starts with a lone CR, a blank first line.
            return spanish ? Lines(kSpanishSection1) : "\r" + Lines(kEnglishSection1);
        case 2:
            return spanish ? Lines(kSpanishSection2) : Lines(kEnglishSection2);
        default:
            // Any other section is refused rather than given empty text: 3 throws
            // std::invalid_argument with "no instructions for section 3".
            throw std::invalid_argument("no instructions for section " + std::to_string(section));
    }
}

}  // namespace zelj
