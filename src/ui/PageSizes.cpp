/*
 * Finds a Qt page size by its key, compared without regard to letter case over every id up to
 * LastPageSize.
 */
#include "PageSizes.h"

#include <QString>

namespace zelj {

std::optional<QPageSize> PageSizeNamed(std::string_view name) {
    // The length is passed since a string_view need not end in a null.
    const QString wanted = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
    if (wanted.isEmpty()) {
        return std::nullopt;
    }
    for (int id = 0; id <= QPageSize::LastPageSize; ++id) {
        const auto size = static_cast<QPageSize::PageSizeId>(id);
        if (QPageSize::key(size).compare(wanted, Qt::CaseInsensitive) == 0) {
            return QPageSize(size);
        }
    }
    return std::nullopt;
}

}  // namespace zelj
