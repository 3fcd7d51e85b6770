#pragma once

class QAbstractItemView;

namespace zelj {

// Tells assistive technology that the view's item at (row, column) is now the one the
// keys act on, as a focus event of that item. A screen reader then says the item's text.
// Used where the item changes while the keys stay on another control (a closed list's
// current entry) or on the view itself without Qt reporting it (the answer grids). Does
// nothing while no reader is attached or when there is no such item.
void AnnounceItemFocus(QAbstractItemView& view, int row, int column);

}  // namespace zelj
