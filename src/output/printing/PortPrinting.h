#pragma once

#include <atomic>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/Outcome.h"

namespace zelj {

// The printer port of a computer without a printer named in the settings.
#ifdef _WIN32
inline constexpr std::string_view kDefaultPrinterPort = "prn";
#else
inline constexpr std::string_view kDefaultPrinterPort = "/dev/usb/lp0";
#endif

// The line the port route appends to the report before sending it: a form feed, so the
// printer ejects the last page.
inline constexpr std::string_view kFormFeedLine = "\f\r\n";

// Prints a report by the port route: appends the form-feed line to the report's bytes,
// replaces the report file with them (the route has always left the file one line
// longer, and each print adds one more) and copies them, byte for byte, to the port
// device, which breaks the pages at the form feeds itself. The device must exist: a
// missing one is an error, never a new file (a file named as the port is overwritten
// with the job). When the device cannot be opened the report and its file are left as
// they were.
//
// Made to run on a thread of its own: a port drains at the printer's pace (a dot-matrix
// printer takes about 3 KB a second), so the bytes are written as the device takes them
// and `cancelled` is looked at every few hundredths of a second, also while waiting for
// a FIFO's reader; once it is set the job stops there with an error saying so.
Status PrintToPort(std::string& report, const std::filesystem::path& reportFile,
                   const std::filesystem::path& port, const std::atomic<bool>& cancelled);

}  // namespace zelj
