#pragma once

#include <QString>

#include "store/ClientRecord.h"

namespace zelj {

// The line of one slot in a client list: its number, "-", and the 25-character name as
// stored. The main menu and the print selection show clients alike.
QString ListLine(int slot, const ClientRecord& record);

}  // namespace zelj
