#pragma once

#include <QPageSize>
#include <optional>
#include <string_view>

namespace zelj {

// The paper of a name as the print system gives it ("A4", "Letter", or libpaper's
// "a4", "letter"), whatever its letter case; nullopt for a name it does not know.
std::optional<QPageSize> PageSizeNamed(std::string_view name);

}  // namespace zelj
