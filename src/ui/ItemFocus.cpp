#include "ItemFocus.h"

#include <QAbstractItemView>
#include <QAccessible>

namespace zelj {

void AnnounceItemFocus(QAbstractItemView& view, int row, int column) {
    if (!QAccessible::isActive()) {
        return;
    }
    QAccessibleInterface* viewInterface = QAccessible::queryAccessibleInterface(&view);
    QAccessibleTableInterface* cells =
        viewInterface != nullptr ? viewInterface->tableInterface() : nullptr;
    QAccessibleInterface* cell = cells != nullptr ? cells->cellAt(row, column) : nullptr;
    if (cell == nullptr) {
        return;
    }
    // The item by its index among the view's accessible children, which count the header
    // cells.
    QAccessibleEvent event(&view, QAccessible::Focus);
    event.setChild(viewInterface->indexOfChild(cell));
    QAccessible::updateAccessibility(&event);
}

}  // namespace zelj
