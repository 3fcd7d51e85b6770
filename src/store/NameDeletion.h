#pragma once

#include <string>
#include <string_view>

#include "ClientData.h"
#include "platform/FileSteps.h"
#include "platform/Outcome.h"

namespace zelj {

// Makes a name unreadable without changing its length: a blank stays a blank, a
// character of even code c becomes c + 7, of odd code c + 3 ("abc" becomes "dif").
// A character whose new code would pass 255 is left as it is.
std::string ScrambleName(std::string_view cp1252);

// Delete client names, after the caller has asked for confirmation: every record of the
// data file not yet marked, including those beyond the 51st that the table does not
// hold, has its name scrambled and is marked deleted. The file is rewritten once, as
// WriteOne does, so a failure leaves every name as it was and the operation can simply
// be run again; the table follows only once the file is written. Returns how many names
// were scrambled.
Outcome<int> DeleteClientNames(ClientData& data, FileSteps& steps = SystemFileSteps());

}  // namespace zelj
