/*
 * Trims a phone field by one trailing user-perceived character when it holds more than ten. A
 * missing text is treated as empty.
 */
#include "Quelvo/Extensions/TextField+PhoneNumber.hpp"

#include "Quelvo/Extensions/String+Utilities.hpp"

#include <string>

namespace quelvo {

void limitPhoneNumberLength(ui::TextField& textField) {
    auto characters = charactersArray(textField.text().value_or(""));
    if (characters.size() <= 10) return;
    characters.pop_back();
    std::string shortened;
    // The remaining characters are joined back in order, so multi-byte characters stay whole.
    for (const auto& character : characters) shortened += character;
    textField.setText(shortened);
}

}  // namespace quelvo
