/*
 * Builds a client's list line from slot number, a dash and stored name.
 */
#include "ListLine.h"

namespace zelj {

QString ListLine(int slot, const ClientRecord& record) {
    return QString::number(slot) + '-' + QString::fromStdString(record.Text(Field::ClientName));
}

}  // namespace zelj
