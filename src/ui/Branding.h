#pragma once

#include <QPixmap>
#include <QString>
#include <string_view>

namespace zelj {

// The two brandings the program can carry, chosen by DistributorCode: "b" shows the
// maker, anything else (or nothing) the distributor.
bool IsMakerBranding(std::string_view distributorCode);

// "Quillmark, Ltd." or "Merrowind, Inc.".
QString CompanyName(std::string_view distributorCode);

// The product line shown under the logo.
inline constexpr std::string_view kProductTitle = "Corvelle - Juvenile";

// The branding's logo, drawn at `height` pixels (its width follows).
QPixmap Logo(std::string_view distributorCode, int height);

}  // namespace zelj
