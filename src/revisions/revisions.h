// Revised printings: documents kept with their display list in the report directory, compared
// with a later printing of the same report line by line in reading order, the differences told in
// words and marked on the new pages.
#pragma once

#include "revisions/gzip_file.h"
#include "revisions/kept_document.h"
#include "revisions/revision.h"
#include "revisions/revision_marks.h"
