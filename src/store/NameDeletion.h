#pragma once

#include <string>
#include <string_view>

#include "ClientData.h"
#include "platform/Outcome.h"

namespace zelj {

// Makes a name unreadable without changing its length: a blank stays a blank, a
// character of even code c becomes c + 7, of odd code c + 3 ("abc" becomes "dif").
// A character whose new code would pass 255 is left as it is.
std::string ScrambleName(std::string_view cp1252);

// Delete client names, after the caller has asked for confirmation: every client not
// yet marked has its name scrambled and is marked deleted, one record at a time, each
// written before the next is touched. A slot is changed in memory only once its record
// is on the disk, so after a failure part-way the operation can simply be run again.
// Returns how many names were scrambled.
Outcome<int> DeleteClientNames(ClientData& data);

}  // namespace zelj
