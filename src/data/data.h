// The project data layer: databases, recordsets, Jet SQL, the query helpers, stored pictures and
// the settings store.
#pragma once

#include "data/database.h"
#include "data/jet_sql.h"
#include "data/picture.h"
#include "data/query_helpers.h"
#include "data/recordset.h"
#include "data/settings_store.h"
#include "data/stored_image.h"
#include "data/value.h"
