#pragma once

#include "ui/AppState.h"

class QWidget;

namespace zelj {

// Supervisor Options' "Export all clients' scores": every client scored afresh and
// written, one row each, into a CSV file the supervisor names.
void RunExportScores(AppState& state, QWidget* parent);

}  // namespace zelj
