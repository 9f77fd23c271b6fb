// The companions the reports and dialogs create per use: the crew directory, the data elements
// companion with the strip colours, and the dialog companion.
#pragma once

#include "companions/crew_directory.h"
#include "companions/data_elements_companion.h"
#include "companions/dialog_companion.h"
