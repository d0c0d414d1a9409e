#pragma once

#include "platform/ui/TextField.hpp"

namespace quelvo {

// Run after each edit of a phone number field: a text of more than ten characters loses its last
// one. One character goes per edit, so a longer paste stays too long and fails the format check.
void limitPhoneNumberLength(ui::TextField& textField);

}  // namespace quelvo
